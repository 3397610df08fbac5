#pragma once

#include "economy/inventory/ItemRecords.h"
#include "engine/core/Component.h"

class Button;
class ItemViewer;
class Label;
class QQmlComponent;
class States;

/// The menu "SilverShop", in two modes: the vendor's chests bought for silver, and the chests just opened from the
/// chest inventory. Either way the chest is tapped open three times and the best item won is shown.
class UpdateUI_SilverShop : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_SilverShop> Reference;
    static constexpr int kMostChests = 50;
    /// The picture of `UpdateUI_ChestAnimation` on the counter.
    static constexpr int kCounterChest = 1;

    /// "buyChests", "openChests" and "viewItems".
    LINK(States, stepStates);
    /// Shown in vendor mode.
    LINKS(SceneObject, vendorOnly);
    /// Shown for chests from the shelf.
    LINKS(SceneObject, openedOnly);
    /// Shown while a chest is on the counter.
    LINK(SceneObject, chestOnCounter);
    LINK(ItemViewer, itemViewer);
    /// The item shown of the last winnings, hidden until something is won on this visit.
    LINK(SceneObject, wonItemPanel);
    /// The chest to tap; shown when there is one to open.
    LINK(Button, buyChestButton);
    LINK(Label, chestAmountText);
    LINK(Label, chestAmountText2);
    LINK(Label, silverCostText);
    LINK(Label, costPerChestText);
    static inline const QString chestItemCell = "Prefabs/chestItemCell";
    LINK(SceneObject, possibleItemsContentParent);
    /// "opened" and "possible".
    LINK(States, itemListStates);
    /// Every item won, in the page "opened".
    LINK(QQmlComponent, wonItemCell);
    LINK(SceneObject, wonItemsParent);

    chestItems openedCharacterChestsData, openedSilverChestsData, possibleChestsData;
    bool isSilverShop = true;
    int chestAmount = 0;
    int costPerChest = 0;

    void InitializeState(bool silverShop);
    Q_INVOKABLE void ChangeChestAmount(int amount);
    void SetCharacterChestData(const QString& message);
    Q_INVOKABLE void SetState(const QString& stateName);
    void DisplayOpenedCharacterChests();
    void DisplayOpenedPellamChests(const QString& message);
    void DisplayPossiblePellamItems(const QString& message);
    int ChestLimit(int wanted);
    List<QString> GetPossibleItemIdList() const;
    /// What the current mode has won.
    const List<ShopItemData>& WonItems() const;

protected:
    void OnCreated() override { Reference = this; }

private:
    void ShowWon(const List<ShopItemData>& won);
};

/// The counter's quick purchase: a count of vendor chests bought at once, without the taps. Its plus and minus and
/// buy buttons are bound to the menu's button operations, which find it on the object "Menu_SilverShop" of the
/// screen on show.
class SilverShopLogic : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(int, chestAmount) = 0;
    /// Not read: the server prices the chests.
    SETTING(int, cost) = 0;

    /// Keeps the count within 0 and 50, and shows it in the object "amount" of the screen on show.
    Q_INVOKABLE void ChangeChestAmount(int amount);
};

class ButtonManager_SilverShop : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_SilverShop> Reference;

    LINK(Button, addButton);
    LINK(Button, minusButton);
    LINK(Button, openMoreChestsButton);
    LINK(Button, viewShopItemsButton);
    LINK(Button, viewMyItemsButton);
    LINK(Button, infoButton);
    /// The picture of the embedded panel.
    LINK(Button, itemPictureButton);

    void AddChest();
    void MinusChest();
    void ChestAnimation();
    void BuyChest();
    void OpenMoreChests();
    Q_INVOKABLE void DisplayOpenedList();
    Q_INVOKABLE void DisplayPossibleList();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};
