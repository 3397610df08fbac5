#pragma once

#include "economy/inventory/ItemRecords.h"
#include "engine/core/Component.h"

class Label;
class Paging;
class Picture;
class QQmlComponent;
class States;

/// An older panel of one item, which steps through the book's list. Only the scene opens it.
class UpdateUI_ViewItems : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_ViewItems> Reference;
    static inline const QString state_equip = "equip", state_burnOnly = "burnOnly", state_equipOnly = "equipOnly",
                                state_promo = "promo", state_chest_item = "chestItem",
                                state_chest_item_shop = "chestItemShop",
                                state_chest_item_silverShop = "chestItemSilverShop",
                                state_physical_item = "physicalItem";

    LINK(States, states);
    LINK(States, equipedStates);
    LINK(Picture, itemImage);
    LINK(Label, countText);
    LINK(Label, burnText);
    LINK(SceneObject, burnAnimation);
    LINK(QQmlComponent, physicalCodeCell);
    LINK(SceneObject, physicalCodeParent);
    List<Ref<SceneObject>> physicalCodeCells;

    QString currentId, currentRareId, currentCategory;
    int itemCount = 0;

    Q_INVOKABLE void CycleViewItem(int direction);
    void ViewItem(int index, const QString& id, bool owned);
    void SetViewItem(const QString& message);
    void SetBurnItem(const BurnItemRecieve& data);
    void SetReason(const QString& reason, const QString& chestName);
    void SetCardCount(int cardCount);
    Q_INVOKABLE void EquipItem();
    Q_INVOKABLE void UnEquip();
    Q_INVOKABLE void BurnItem();
    void ConfirmBurnOne();
    void CancelBurnOne();
    void SetArrowButtonVisibility(int) {}

protected:
    void OnCreated() override { Reference = this; }
};

/// A cell of an older list of items, which opens its item unless it was dragged.
class ViewItem : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr float kDragPixels = 10;

    bool locked = false, equiped = false, dragged = false;
    OPTIONAL_LINK(SceneObject, equipedObject);
    Ref<SceneObject> lockedObject;
    QString itemId, category;
    float dragDist = 0;
    QVector3D mouseDownPos;
    Ref<Paging> paging;
    Ref<UpdateUI_ViewItems> buyItem;

    Q_INVOKABLE void Initialize();
    void Initialize(const QString& id);
    void SetCategory(const QString& id);
    Q_INVOKABLE void ViewThisItem();
    Q_INVOKABLE void Lock();
    Q_INVOKABLE void UnLock();
    Q_INVOKABLE void UnEquip();
    /// Only asks whether the message window shows.
    void OpenMenu();

protected:
    void OnEnabled() override;
    void OnCreated() override { Object()->SetPickable(true); }
    void OnPointerPressed() override;
    void OnPointerDragged() override;
    void OnPointerReleased() override;
};

/// The older panel that buys, equips and burns one item.
class BuyItem : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<BuyItem> Reference;

    LINK(States, states);
    LINK(States, cardStates);
    LINK(States, equipStates);
    LINK(States, equipCardStates);
    LINK(Picture, sleeve);
    LINK(Picture, rareCard);
    LINK(Picture, ultraRareCard);
    LINK(Picture, playMat);
    LINK(Picture, avatar);
    LINK(SceneObject, lockObj);
    LINK(SceneObject, lockOverlay);
    LINKS(Picture, equippedEmotes);
    LINKS(Label, countText);
    LINK(SceneObject, unlockAnimation);
    LINK(SceneObject, burnAnimation);

    QString currentId, currentCategory;
    int itemCount = 0;

    void ViewItem(const QString& id, bool owned);
    void ViewItemInfo(const ViewItemRecieve& data);
    Q_INVOKABLE void Equip();
    Q_INVOKABLE void EquipItem();
    Q_INVOKABLE void UnEquipCard();
    Q_INVOKABLE void EquipEmote(int index);
    Q_INVOKABLE void _BurnItem();
    void ConfirmBurnOne();
    void CancelBurnOne();
    Q_INVOKABLE void _BuyItem();
    void BurnItemCallBack(const BurnItemRecieve& data);

protected:
    void OnCreated() override { Reference = this; }

private:
    void ShowCount(int count);
};

/// A card back or play-mat of an older list of them. Only the scene calls it.
class InventoryCell : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr float kGameBoardAspect = 1.39f;

    /// 1 a card back, 3 a play-mat.
    SETTING(int, category) = 1;
    SETTING(int, itemId) = 0;
    /// "Equip".
    LINK(States, states);
    LINK(Picture, defaultImage);
    LINK(Picture, equipImage);
    /// Shows its picture from the start.
    SETTING(bool, isDefault) = false;

    /// The item's own picture.
    Q_INVOKABLE void SetImage();
    void SetImage(const QString& texture, bool isGameBoard);
    Q_INVOKABLE void EquipCheck();

protected:
    void OnCreated() override {
        if (isDefault) SetImage();
    }

private:
    /// Both pictures keep their height and take the width of the ratio.
    void Fit(float aspect);
};
