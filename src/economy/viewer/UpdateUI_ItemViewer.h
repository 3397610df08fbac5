#pragma once

#include "economy/inventory/ItemRecords.h"
#include "engine/core/Component.h"
#include "engine/widgets/RichText.h"

class Button;
class Label;
class Picture;
class States;
class Video;

/// The details panel of one item: its picture, name, rarity and kind, how many are owned, where it is found, and the
/// actions that fit. The modal has one, and so has the vendor's counter.
class ItemViewer : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline const QString state_equip = "equip", state_burnOnly = "burnOnly", state_equipOnly = "equipOnly",
                                state_textOnly = "textOnly", state_textAndButton = "textAndButton";
    static inline const QString equipedState_equip = "equip", equipedState_unequip = "unequip",
                                equipedState_off = "off", equipedState_equiped = "equiped";

    LINK(Picture, itemImage);
    LINK(Picture, typeImage);
    LINK(Label, itemNameText);
    LINK(Label, itemRarityText);
    OPTIONAL_LINK(Label, notOwnedText);
    OPTIONAL_LINK(Label, ownedText);
    LINKS(SceneObject, newStars);
    /// The action area.
    OPTIONAL_LINK(States, states);
    /// The equip control.
    OPTIONAL_LINK(States, equipedStates);
    /// The equip control, shown with the action states that equip.
    OPTIONAL_LINK(SceneObject, equipArea);
    /// Leads to where an item that is not owned can be had.
    OPTIONAL_LINK(Button, openInShopButton);

    ViewItemRecieve data;
    int itemId = 0;
    Rich typeString, rarityString;

    void Init(const QString& id, bool owned, bool equipped);
    void SetViewItem(const ViewItemRecieve& viewItemData, bool shopItem, bool isNew);
    void InitializeShopItem(const ShopItemData& shopItem, bool isNew);
    void SetReason(const QString& reason, const QString& chestName);
    void SetTypeString(const QString& itemType);
    void SetRarityString(const QString& itemRarity);
    static Rich GetFoundInString(const QString& location);

protected:
    void OnFrame() override;

private:
    void ShowNoKind();
    void Open(const QString& actionState);
    void Equip(const QString& equipState);
    void Lead(std::function<void()> action);

    Rich shownLine_;
};

/// The modal "ItemViewer": a large preview of the item, the details panel, and arrows through the list it came from.
class UpdateUI_ItemViewer : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_ItemViewer> Reference;

    List<QString> itemList;
    int itemIndex = 0;
    QString currentId, currentCategory;

    // A set of preview pages a kind.
    LINK(States, sleeveStates);
    LINK(States, playMatStates);
    LINK(States, ultraRareStates);
    LINK(States, rareCardStates);
    LINK(States, emoteStates);
    LINK(States, avatarStates);
    LINK(States, avatarFrameStates);
    LINK(States, attackFXStates);
    LINK(States, recruitFXStates);
    LINK(States, physicalStates);
    /// "rightOnly", "leftOnly" and "both".
    LINK(States, arrowButtonStates);
    LINK(ItemViewer, itemViewer);

    LINK(Picture, sleeveImage);
    /// The card art of the rare and ultra-rare previews.
    LINKS(Picture, menuCards);
    LINK(Picture, playMatImage);
    LINK(Picture, playMatSideImage);
    LINKS(Picture, avatarImages);
    LINKS(Picture, avatarFrameImages);
    LINKS(Picture, emoteImages);
    LINK(Picture, physicalImage);
    /// The emote wheel's slots, which an owned emote can be put in.
    LINKS(Button, emoteSlotButtons);
    LINKS(Picture, emoteSlotImages);
    /// One a kind of effect.
    LINKS(Video, videoPlayers);

    void Init(const QString& id);
    /// -1 and +1 are the arrows; 0 shows the entry at `itemIndex`.
    Q_INVOKABLE void CycleItems(int value);
    void InitializeCurrent();
    Q_INVOKABLE void Reset();
    void SetViewItem(const QString& message);
    void SetBurnItem(const QString& message);
    void EquipItem();
    void UnEquip();
    /// Puts the emote on show in that slot of the wheel.
    void EquipEmote(int index);
    void BurnItem();
    void ConfirmBurnOne();
    void CancelBurnOne();

protected:
    void OnCreated() override { Reference = this; }

private:
    void ClosePreviews();
    void ShowPreview(const QString& id);
    void ShowEmoteSlots();
};

class ButtonManager_ItemViewer : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_ItemViewer> Reference;

    LINK(Button, equipButton);
    LINK(Button, unequipButton);
    /// One on each page that offers it.
    LINKS(Button, burnButton);
    LINK(Button, viewInChestShop);
    LINK(Button, viewInSilverShop);

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};
