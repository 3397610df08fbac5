#pragma once

#include "economy/shop/ShopRecords.h"
#include "engine/core/Component.h"

class Button;
class Label;
class Picture;

/// A kind of chest on sale, and the rarity chosen of it.
class ChestShopBundle : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The terms of each rarity, common first; replaced by each shop list.
    static inline json::MarkedSlots<chestGlobal> chestGlobals;

    chestContent chestContent;
    /// 0 common to 3 ultra rare.
    int type = 0;
};

/// One kind of chest in the shop, in its four rarities.
class ShopChestGroup : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(ChestShopBundle, bundle);
    // Each in the order of the rarities.
    LINKS(Label, costTexts);
    LINKS(Label, nameTexts);
    LINKS(Label, amountTexts);
    LINKS(Picture, images);
    LINKS(Button, buttons);
};

/// The menu "ChestShop": chests bought for gold, in bundles, with what each rarity guarantees.
class UpdateUI_ChestShop : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_ChestShop> Reference;

    static inline const QString shopChestGroup = "Prefabs/shopChestGroup";
    LINK(SceneObject, chestContentParent);
    LINK(SceneObject, buyGroup);
    LINK(Picture, selectedChestImage);
    LINK(Label, chestAmount);
    LINK(Label, cost);
    LINK(Label, bundleName);
    /// Carries the bundle that it buys.
    LINK(Button, buyChestButton);
    /// Ultra rare first.
    LINKS(Label, guaranteedTexts);

    void UpdateShopChests(const List<chestContent>& chestContents, const json::MarkedSlots<chestGlobal>& chestGlobals);
    void SelectShopChest(const chestContent& bundle, int index, bool playSound, SceneObject* chestButton);
    void SetGuaranteedText(int index);
    void InitializeState();
    void BuyChestConfirmation(const QString& message);
    /// The answer to the question after a purchase.
    void ViewChestInInventory();

    static QString ChestCount(int index);
    /// What a chest of that name may hold, by the last shop list; empty for kinds that the shop does not sell.
    List<ShopItemData> ItemsOf(const QString& chestName) const;

protected:
    void OnCreated() override { Reference = this; }

private:
    List<chestContent> chestContents_;
};

class ButtonManager_ChestShop : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_ChestShop> Reference;

    LINK(Button, viewChestContentsButton);
    LINK(Button, purchaseChestButton);

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;

private:
    void Purchase();
};
