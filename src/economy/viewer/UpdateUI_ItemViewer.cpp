/*
 * Shows one item in a modal and lets the player page through a list, equip or burn the item, or
 * learn where it is found. UpdateUI_ItemViewer::Init asks Inventory for the item, opens the
 * preview for its category and fills the details panel, an ItemViewer that the silver shop also
 * uses by itself. Details arrive as a message in SetViewItem, which may replace the state that the
 * panel's Init chose. The equip and burn buttons act on currentId, so it has to match the item on
 * show.
 */
#include "economy/viewer/UpdateUI_ItemViewer.h"

#include "catalogue/cards/CardDataBase.h"
#include "economy/collection/CollectionAsset.h"
#include "economy/inventory/Inventory.h"
#include "economy/inventory/ItemLooks.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "engine/json/Json.h"
#include "engine/picture/Video.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"

using namespace Strings;

namespace {

// Forgets the current item first, so that InitializeCurrent does not bring the viewer back over
// the new menu.
void OpenMenuOverModals(const QString& menu) {
    UpdateUI_ItemViewer::Reference->Reset();
    Menu::Reference->OpenMenu(menu);
    Menu::Reference->CloseModals();
}

}  // namespace

// The details panel.

void ItemViewer::Open(const QString& actionState) {
    // A panel may lack either part, so both are tested. The equip area follows the action state
    // and shows in the two equip states.
    if (states) states->OpenState(actionState);
    if (equipArea) equipArea->SetActive(actionState == state_equip || actionState == state_equipOnly);
}

void ItemViewer::Equip(const QString& equipState) {
    if (equipedStates) equipedStates->OpenState(equipState);
}

// Chooses what is offered for an item from its category and ownership, before its details are
// known. SetViewItem has to come afterwards, because it builds on the state and the cleared text
// left here. An id that is not a number gives an itemId of 0.
void ItemViewer::Init(const QString& id, bool owned, bool equipped) {
    Log::Test({"ItemViewer"}, "id: " + id);
    if (notOwnedText) notOwnedText->SetText({});
    itemId = id.toInt();
    const QString category = Inventory::GetCategory(id);
    const QString standardAction = owned ? state_equip : state_textOnly;
    // An owned and equipped item is marked as equipped here, while card art in the same case gets
    // the unequip state from cardEquip. What is not owned gets equipedState_off in both.
    const QString standardEquip = !owned ? equipedState_off : equipped ? equipedState_equiped : equipedState_equip;
    const QString cardEquip = !owned ? equipedState_off : equipped ? equipedState_unequip : equipedState_equip;

    // Settled before the lookup of kinds: this frame can be put on or taken off whatever the
    // arguments say, and Profile decides which of the two is offered.
    if (id == ItemLooks::kPrestigeFrame) {
        itemImage->SetSprite(ItemLooks::WornPictureOf(id));
        Open(state_equipOnly);
        Equip(Profile::Reference->IsEquipped(itemId) ? equipedState_unequip : equipedState_equip);
        return;
    }
    const ItemLooks::Kind* kind = ItemLooks::KindOf(id);
    if (!kind) return ShowNoKind();
    itemImage->SetSprite(ItemLooks::PictureOf(id));
    typeImage->SetSprite(ItemLooks::IconOf(id));
    SetTypeString(kind->label);
    // Emotes are equipped through the slots of the wheel, so an owned one opens state_burnOnly and
    // the equip area stays hidden.
    if (category == "6") {
        Open(owned ? state_burnOnly : state_textOnly);
        if (owned) Equip(Profile::Reference->IsEquipped(itemId) ? equipedState_off : equipedState_equip);
    } else if (category == "10") {
        Open(state_textOnly);
    } else {
        Open(standardAction);
        Equip(ItemLooks::IsCardArt(id) ? cardEquip : standardEquip);
    }
}

// An id of no kind that the client knows: nothing of the item shown before stays, and nothing is offered for it.
void ItemViewer::ShowNoKind() {
    itemImage->SetSprite({});
    typeImage->SetSprite({});
    itemNameText->SetText({});
    if (ownedText) ownedText->SetText({});
    typeString = rarityString = {};
    Open(state_textOnly);
    Equip(equipedState_off);
}

// Lays the details over what Init has set up, and later steps win over earlier ones: a reason
// replaces the action state, a default item replaces the name and the count, and a shop item
// closes the action states altogether. The stars change for shop items alone.
void ItemViewer::SetViewItem(const ViewItemRecieve& viewItemData, bool shopItem, bool isNew) {
    data = viewItemData;
    itemNameText->SetText(data.itemName);
    SetRarityString(data.rarity.isEmpty() ? "Default" : CollectionAsset::GetRarityName(data.rarity));
    typeImage->SetColor(ItemLooks::RarityColor(data.rarity));
    if (ownedText && !data.cardCount.isEmpty()) ownedText->SetText("Owned: " + data.cardCount);
    if (!data.reason.isEmpty()) {
        Open(state_textOnly);
        SetReason(data.reason, data.chestName);
    }
    if (data.defaultItem) {
        if (ownedText) ownedText->SetText("Can't Burn");
        itemNameText->SetText("Default");
    }
    if (shopItem) {
        if (states) states->CloseAll();
        if (equipArea) equipArea->SetActive(false);
        for (const auto& star : newStars) star->SetActive(isNew);
    }
}

void ItemViewer::InitializeShopItem(const ShopItemData& shopItem, bool isNew) {
    // Init has to come first: SetViewItem, told that this is a shop item, closes the action states
    // that Init has just opened.
    Init(shopItem.Id(), CollectionAsset::IsItemOwned(shopItem.Id()), false);
    SetViewItem({.itemName = shopItem.itemName, .rarity = shopItem.rarity}, true, isNew);
}

// Old handlers are removed first; otherwise one click would also run the leads set for items shown
// before and open several menus.
void ItemViewer::Lead(std::function<void()> action) {
    if (!openInShopButton) return;
    openInShopButton->onClick.RemoveAllListeners();
    openInShopButton->onClick.AddListener(this, std::move(action));
}

// The reason is judged first, and the chest's name counts if no reason matches. Both are compared
// in capitals, but the text keeps the name as given: an unmatched reason with the chest "Gold"
// gives "Found in | Gold chests" and a button to the chest shop, while "Pellam" leads to the
// silver shop.
void ItemViewer::SetReason(const QString& reason, const QString& chestName) {
    const QString why = reason.toUpper(), chest = chestName.toUpper();
    const auto say = [this](const Rich& text, const QString& state) {
        if (notOwnedText) notOwnedText->SetText(text);
        Open(state);
    };
    if (why == "CAMPAIGN" || why == "EPICCAMPAIGN") {
        say(GetFoundInString("Campaign"), state_textAndButton);
        Lead([] { OpenMenuOverModals(menu_Campaign); });
    } else if (why == "BUNDLE" || why == "PROMO") {
        say("Not available at this time", state_textOnly);
    } else if (why == "PRESTIGE") {
        say("Acquired by leveling up your prestige", state_textOnly);
    } else if (chestName.isEmpty()) {
        say("Not available at this time", state_textOnly);
    } else if (chest == "EVENT") {
        say(GetFoundInString("Raids/Gauntlet"), state_textOnly);
    } else if (chest == "PELLAM") {
        say(GetFoundInString("Silver Shop"), state_textAndButton);
        Lead([] {
            OpenMenuOverModals(menu_SilverShop);
            UpdateUI_SilverShop::Reference->InitializeState(true);
        });
    } else {
        say(GetFoundInString(chestName + " chests"), state_textAndButton);
        Lead([] { OpenMenuOverModals(menu_ChestShop); });
    }
}

namespace {

/// A fact of the item: a grey caption, and the value in bold.
Rich Fact(const QString& caption, const QString& value) {
    return Rich::Tags("<color=#b3b3b3>") + caption + " | " + Rich::Tags("</color><b>") + value + Rich::Tags("</b>");
}

}  // namespace

void ItemViewer::SetTypeString(const QString& itemType) {
    typeString = Fact("Type", itemType);
}

void ItemViewer::SetRarityString(const QString& itemRarity) {
    rarityString = itemRarity.isEmpty() ? Rich() : Fact("Rarity", itemRarity);
}

Rich ItemViewer::GetFoundInString(const QString& location) {
    return Fact("Found in", location);
}

// Init sets the type and SetViewItem the rarity, possibly in different frames, so the line is
// joined here from whichever is filled. With both it reads rarity, five spaces, type. Comparing
// with shownLine_ spares the label a new text on each frame.
void ItemViewer::OnFrame() {
    const Rich line = rarityString.IsEmpty() ? typeString
                      : typeString.IsEmpty() ? rarityString
                                             : rarityString + "     " + typeString;
    if (line == shownLine_) return;
    shownLine_ = line;
    itemRarityText->SetText(line);
}

// The modal.

void UpdateUI_ItemViewer::ClosePreviews() {
    for (States* set : {sleeveStates, playMatStates, ultraRareStates, rareCardStates, emoteStates, avatarStates,
                        avatarFrameStates, attackFXStates, recruitFXStates, physicalStates})
        set->CloseAll();
}

// ClosePreviews has to run before ShowPreview, which opens sets but closes none, and
// currentCategory has to be set before it, because it picks the sets by that field.
void UpdateUI_ItemViewer::Init(const QString& id) {
    Log::Test({feature_ItemViewer}, "id: " + id);
    ClosePreviews();
    const bool owned = CollectionAsset::IsItemOwned(id);
    Inventory::Reference->ViewItem(id, owned);
    const bool equipped = Profile::Reference->IsEquipped(id.toInt());
    currentId = id;
    currentCategory = Inventory::GetCategory(id);
    ShowPreview(id);
    itemViewer->Init(id, owned && currentCategory != "10", equipped);
    Menu::Reference->OpenModal(modal_ItemViewer);
}

void UpdateUI_ItemViewer::ShowPreview(const QString& id) {
    const QString& c = currentCategory;
    const Sprite picture = ItemLooks::PictureOf(id);
    const auto show = [](States* set) { set->OpenState(0); };
    if (c == "1" || c == "2") {
        sleeveImage->SetSprite(picture);
        show(sleeveStates);
    } else if (c == "3") {
        playMatImage->SetSprite(picture);
        playMatSideImage->SetSprite(Sprite::Load(folder_GameBoards + '/' + id + "_side"));
        show(playMatStates);
    } else if (c == "4" || c == "5") {
        for (const auto& image : menuCards) image->SetSprite(picture);
        show(c == "4" ? ultraRareStates : rareCardStates);
    } else if (c == "6") {
        for (const auto& image : emoteImages) image->SetSprite(picture);
        ShowEmoteSlots();
        show(emoteStates);
    } else if (c == "7" || c == "8") {
        for (const auto& image : avatarImages) image->SetSprite(picture);
        show(avatarStates);
    } else if (c == "9") {
        // A frame is shown around the player's own avatar, so this branch opens two sets where the
        // others open one.
        const Sprite own = ItemLooks::PictureOf(QString::number(Profile::Data().avatar));
        for (const auto& image : avatarImages) image->SetSprite(own);
        for (const auto& image : avatarFrameImages) image->SetSprite(ItemLooks::WornPictureOf(id));
        show(avatarFrameStates);
        show(avatarStates);
    } else if (c == "10") {
        physicalImage->SetSprite(picture);
        show(physicalStates);
    } else if (c == "12" || c == "13") {
        for (const auto& video : videoPlayers) video->SetSource(folder_Video + '/' + id);
        show(c == "12" ? attackFXStates : recruitFXStates);
    }
}

// Moves by value and stops at either end; 0 shows the current entry again. In a list of 3, index 2
// plus 1 stays at 2 with "leftOnly", and index 0 minus 1 stays at 0 with "rightOnly". A list of 1
// gets "none", and an empty list has no entry to show.
void UpdateUI_ItemViewer::CycleItems(int value) {
    if (itemList.empty()) return;
    itemIndex = std::min(itemIndex + value, itemList.size() - 1);
    if (itemIndex <= 0) {
        itemIndex = 0;
        arrowButtonStates->OpenState(itemList.size() > 1 ? "rightOnly" : "none");
    } else {
        arrowButtonStates->OpenState(itemIndex == itemList.size() - 1 ? "leftOnly" : "both");
    }
    Init(itemList[itemIndex]);
}

void UpdateUI_ItemViewer::InitializeCurrent() {
    if (!currentId.isEmpty()) Init(currentId);
}

void UpdateUI_ItemViewer::Reset() {
    currentCategory.clear();
    currentId.clear();
}

void UpdateUI_ItemViewer::SetViewItem(const QString& message) {
    itemViewer->SetViewItem(json::Read<ViewItemRecieve>(message), false, false);
}

void UpdateUI_ItemViewer::SetBurnItem(const QString& message) {
    const auto burnt = json::Read<BurnItemRecieve>(message);
    // Kept, so that burning the last copy asks first.
    itemViewer->data.cardCount = QString::number(burnt.cardCount);
    if (itemViewer->ownedText) itemViewer->ownedText->SetText("Owned: " + itemViewer->data.cardCount);
}

void UpdateUI_ItemViewer::EquipItem() {
    // These two categories go through EquipCard. The rest pass -1 in the place where EquipEmote
    // passes a slot of the wheel.
    if (currentCategory == "4" || currentCategory == "5")
        return Inventory::Reference->EquipCard(currentId, true, false);
    Inventory::Reference->EquipInventoryItem(currentId, -1);
}

void UpdateUI_ItemViewer::UnEquip() {
    Inventory::Reference->EquipCard(currentId, false, false);
}

void UpdateUI_ItemViewer::EquipEmote(int index) {
    Inventory::Reference->EquipInventoryItem(currentId, index);
}

void UpdateUI_ItemViewer::ShowEmoteSlots() {
    const List<int>& worn = Profile::Data().emotes;
    for (int slot = 0; slot < emoteSlotImages.size(); ++slot) {
        // A slot past the end of the worn list counts as 0 and is left blank. With 4 entries and 6
        // slots, slots 4 and 5 are blank and their buttons hidden, while a 0 within the list is
        // blank but keeps its button, so that it can be filled.
        const int emote = worn.ValueOr(slot, 0);
        emoteSlotImages[slot]->SetSprite(emote ? ItemLooks::PictureOf(QString::number(emote)) : Sprite());
        if (emoteSlotButtons.HasIndex(slot)) emoteSlotButtons[slot]->SetActive(slot < worn.size());
    }
}

// A count that is not known is empty and is treated like the last copy, so the player is asked
// first; a count of "2" burns at once.
void UpdateUI_ItemViewer::BurnItem() {
    const QString& count = itemViewer->data.cardCount;
    if (!count.isEmpty() && count != "1") return Inventory::Reference->BurnItem(currentId);
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Burn Item?", "You only have 1 of this item do you want to burn it?", [this] { ConfirmBurnOne(); },
        [this] { CancelBurnOne(); }, MessageAnswers::yesNo);
}

void UpdateUI_ItemViewer::ConfirmBurnOne() {
    // currentId is read when the player answers, not when the question is put, so it must still
    // name the same item.
    Inventory::Reference->BurnItem(currentId);
    MessageWindow::Reference->CloseWindow();
}

void UpdateUI_ItemViewer::CancelBurnOne() {
    MessageWindow::Reference->CloseWindow();
}

// The buttons.

void ButtonManager_ItemViewer::OnStarted() {
    // Adds the click sound to each action. The handler holds a copy of action, because the
    // parameter is gone by the time of the click.
    const auto bind = [this](Button* button, std::function<void()> action) {
        button->onClick.AddListener(this, [action] {
            action();
            SoundController::Play(sound_ButtonClick, Mixers::menuSFX());
        });
    };
    bind(equipButton, [] { UpdateUI_ItemViewer::Reference->EquipItem(); });
    bind(unequipButton, [] { UpdateUI_ItemViewer::Reference->UnEquip(); });
    for (const auto& button : burnButton) bind(button, [] { UpdateUI_ItemViewer::Reference->BurnItem(); });
    const auto& wheel = UpdateUI_ItemViewer::Reference->emoteSlotButtons;
    // The slot is captured by value, so each button keeps its own index: the first one equips to
    // slot 0.
    for (int slot = 0; slot < wheel.size(); ++slot)
        bind(wheel[slot], [slot] { UpdateUI_ItemViewer::Reference->EquipEmote(slot); });
    bind(viewInChestShop, [] { OpenMenuOverModals(menu_ChestShop); });
    bind(viewInSilverShop, [] {
        OpenMenuOverModals(menu_SilverShop);
        UpdateUI_SilverShop::Reference->InitializeState(true);
    });
}
