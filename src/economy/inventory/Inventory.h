#pragma once

#include "economy/inventory/ItemRecords.h"
#include "engine/core/Component.h"

class Button;
class States;

/// The player's items as the master server last sent them, and the requests that view, equip, burn and open them.
/// An item id is the decimal text of its category times 10000 plus a serial.
class Inventory : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Inventory> Reference;

    playerInventoryStruct inventoryData;
    playersInGameInventoryStruct playersInGameInventory;
    List<pricesStruct> prices;
    List<ExclusiveItem> exclusiveItems;
    List<HiddenItem> hiddenItems;
    /// Ids that the collection leaves out, by category. They only grow.
    List<int> hiddenCategory1, hiddenCategory2, hiddenCategory3, hiddenCategory4, hiddenCategory5;
    List<CouponListData> coupons;

    // The packs screen.
    LINKS(Button, buttons);
    /// "open" and "openPackLoading".
    OPTIONAL_LINK(States, packInventoryStates);

    Q_INVOKABLE void GetInventory();
    Q_INVOKABLE void BurnAll();
    /// The chest selected in the chest inventory: 1 opens all of its kind, 0 one.
    Q_INVOKABLE void OpenChest(int openAll);
    /// Nothing is sent while the item of the last pack is awaited, nor is the screen changed.
    Q_INVOKABLE void OpenPacks(const QString& packType);
    void ViewItem(const QString& id, bool owned);
    void BurnItem(const QString& id);
    void BuyCollectionItem(const QString& id);
    void BuyExpansion(const QString& id, const QString& currency, bool heroLeg);
    /// `index` is an emote's slot, or -1. Nothing is sent for an id without a category.
    void EquipInventoryItem(const QString& itemId, int index);
    void EquipCard(const QString& itemId, bool equip, bool all);
    /// By whichever of the two requests suits the item.
    void Equip(const QString& id);

    void Store(const playerInventoryStruct& data);
    /// On logging out, so that the next account does not inherit anything.
    void Forget();
    void SetCouponList(const List<CouponListData>& data) { coupons = data; }
    void SetInventoryForGamePlayers(const QString& message);
    void EquipInventoryCallback(const QString& message);
    /// The item drawn from a pack.
    void ShopItemCallback(const QString& message);
    /// Shows the packs ready to open again.
    Q_INVOKABLE void Wait();
    Q_INVOKABLE void _ShopItemTest(const QString& message);

    static QString GetCategory(const QString& id);
    /// Whether the player in that seat of the running match has equipped this card art.
    bool IsEquippedAllPlayers(const QString& id, int playerId) const;
    bool IsInInventory(const QString& id) const;
    bool IsExclusiveItem(const QString& categoryId) const { return Exclusive(categoryId) != nullptr; }
    QString GetExclusiveReason(const QString& categoryId) const;
    /// Both give a `categoryId` of -1 when there is no price.
    pricesStruct GetPromoPrice(const QString& categoryId) const;
    pricesStruct GetPrice(const QString& id) const;

protected:
    void OnCreated() override { Reference = this; }

private:
    const ExclusiveItem* Exclusive(const QString& id) const;
};
