/*
 * Shows the player's chests grouped by name, with one cell per rarity, and lets one be picked and
 * opened. UpdateInventoryChests rebuilds the shelf, a tap on a cell copies its chest into
 * selectedChest, and the buttons then act on that copy rather than on the cell. An amount of zero
 * or less stands for nothing to open, which is how a cleared selection blocks the open buttons.
 */
#include "economy/chests/ChestInventory.h"

#include "economy/chests/ChestAnimation.h"
#include "economy/chests/ChestContents.h"
#include "economy/chests/ChestShop.h"
#include "economy/inventory/Inventory.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"

namespace {

// Upper case, because names are upper-cased before they are compared with it.
const QString kEventChest = "EVENT CHEST";

void Click() {
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
}

}  // namespace

// The position of a rarity here is also its index in a group's cells, images and nullImages, and
// the text is the name of the state that shows it. The entries must stay in lower case, since
// chest types are lower-cased before the lookup.
const QStringList UpdateUI_ChestInventory::kRarities = {"common", "uncommon", "rare", "ultrarare"};

void ChestCellInventory::OnStarted() {
    if (button)
        button->onClick.AddListener(this, [this] { UpdateUI_ChestInventory::Reference->SelectInventoryChest(*this); });
}

void ChestCellInventory::Init(const ::chest& shown) {
    chest = shown;
    if (chestNameText) chestNameText->SetText(chest.chestName);
    if (amountText) amountText->SetText("x" + QString::number(chest.amount));
}

// The amount of -1 makes ButtonManager_ChestInventory::Open return early.
void ChestCellInventory::Deslect() {
    chest = {.amount = -1, .chestId = -1};
    if (chestNameText) chestNameText->SetText({});
    if (amountText) amountText->SetText({});
}

// Chests of one name must come one after another, because a new group starts whenever the name
// changes. Names A, A, B give two groups, while A, B, A would give three.
void UpdateUI_ChestInventory::UpdateInventoryChests(const List<chest>& chests) {
    Menu::Reference->menuStates->CloseLoading();
    UpdateUI::Reference->ResetSelectedOutline();
    chestContentParent->DestroyChildren();

    // The old shelf is already gone at this point, so a missing template leaves it empty with
    // nothing selected.
    if (!HasTemplate(inventoryChestGroup)) {
        Log::SendToServer("Prefab is null: inventoryChestGroup");
        return DeslectInventoryChest();
    }
    Ref<InventoryChestGroup> group;
    QString groupName;
    for (const chest& owned : chests) {
        if (!group || owned.chestName != groupName) {
            groupName = owned.chestName;
            group = Spawn(inventoryChestGroup, chestContentParent)->Find<InventoryChestGroup>();
            // Every rarity starts closed; those the player owns are opened one by one below.
            group->rarities->CloseAll();
            // Event chests get no pictures here, since theirs do not follow the type and name
            // pattern of PictureName.
            if (owned.chestName.toUpper() != kEventChest) {
                for (int r = 0; r < kRarities.size(); ++r) {
                    const QString picture = UpdateUI_ChestAnimation::PictureName(kRarities[r], owned.chestName);
                    if (group->images.HasIndex(r)) group->images[r]->SetSource(picture);
                    if (group->nullImages.HasIndex(r)) group->nullImages[r]->SetSource(picture);
                }
            }
        }
        // "Rare" becomes "rare", index 2, and fills cells[2]. A type that is not in the list gives
        // -1 and is skipped.
        const int rarity = kRarities.indexOf(owned.chestType.toLower());
        if (rarity < 0 || !group->cells.HasIndex(rarity)) continue;
        group->rarities->AddOpenState(kRarities[rarity]);
        group->cells[rarity]->Init(owned);
    }
    DeslectInventoryChest();
}

// The empty shelf goes by the groups under chestContentParent, so this needs to run after
// UpdateInventoryChests has spawned them.
void UpdateUI_ChestInventory::InitializeState() {
    chestName->SetText("(Select A Chest)");
    openGroup->SetActive(false);
    emptyShelf->SetActive(chestContentParent->ChildCount() == 0);
}

void UpdateUI_ChestInventory::SelectInventoryChest(ChestCellInventory& cell) {
    const chest& picked = cell.chest;
    selectedChest->Init(picked);
    chestName->SetText(picked.chestName);
    openGroup->SetActive(true);
    // An event chest has one picture per type: type "Rare" uses "rare" in the chest folder, where
    // a chest named Brusk uses "rare_Brusk".
    selectedChestImage->SetSource(picked.chestName.toUpper() == kEventChest
                                      ? Strings::folder_Chests + '/' + picked.chestType.toLower()
                                      : UpdateUI_ChestAnimation::PictureName(picked.chestType, picked.chestName));
    // An amount of 1 offers the single opening and 2 or more the "OpenAll" state; with 0 or less,
    // neither is shown.
    if (picked.amount <= 0)
        openChestStates->CloseAll();
    else
        openChestStates->OpenState(picked.amount == 1 ? "OpenOne" : "OpenAll");
    // The item list can be viewed only if the chest shop knows items for this name.
    ButtonManager_ChestInventory::Reference->viewItemListButton->SetActive(
        !UpdateUI_ChestShop::Reference->ItemsOf(picked.chestName).empty());
    UpdateUI::Reference->SetSelectedOutline(cell.Object());
    Click();
}

void UpdateUI_ChestInventory::DeslectInventoryChest() {
    selectedChest->Deslect();
    openChestStates->CloseAll();
}

void ButtonManager_ChestInventory::OnStarted() {
    for (const auto& button : open1ChestButton) button->onClick.AddListener(this, [this] { Open1Chest(); });
    openAllChestsButton->onClick.AddListener(this, [this] { OpenAllChests(); });
    viewItemListButton->onClick.AddListener(this, [this] { ViewItemList(); });
    for (const auto& button : openChestShopButton) {
        button->onClick.AddListener(this, [] {
            Menu::Reference->OpenMenu(Strings::menu_ChestShop);
            Click();
        });
    }
}

// The counter gets its own copy of the chest before the inventory is asked to open it, so the
// right picture is in place when the opening begins.
void ButtonManager_ChestInventory::Open(int openAll) {
    const chest& picked = UpdateUI_ChestInventory::Reference->selectedChest->chest;
    if (picked.amount <= 0) return;
    UpdateUI_ChestAnimation::Reference->SetSelectedChest(picked);
    Inventory::Reference->OpenChest(openAll);
    Click();
}

// Items are looked up by name alone, so every rarity of a chest shows the same list. The modal is
// filled before it opens, and with no items it stays shut.
void ButtonManager_ChestInventory::ViewItemList() {
    const QString kind = UpdateUI_ChestInventory::Reference->selectedChest->chest.chestName;
    const List<ShopItemData> items = UpdateUI_ChestShop::Reference->ItemsOf(kind);
    if (items.empty()) return;
    UpdateUI_ChestContents::Reference->DisplayChestContents(items);
    Menu::Reference->OpenModal(Strings::modal_ChestContents);
    Click();
}
