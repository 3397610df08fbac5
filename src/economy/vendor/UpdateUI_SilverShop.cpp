/*
 * Runs the chest counter in two modes: chests bought for silver, and chests that have already
 * arrived and wait to be opened. InitializeState picks the mode, and isSilverShop then decides the
 * purchase call, the list of winnings and the way back. A tap on the chest starts the animation,
 * whose callback BuyChest either sends the purchase or shows the winnings on hand. Both kinds of
 * winnings end in ShowWon. For chests on hand, SetCharacterChestData has to run before
 * InitializeState.
 */
#include "economy/vendor/UpdateUI_SilverShop.h"

#include "campaign/rewards/RewardManager.h"
#include "economy/chests/ChestAnimation.h"
#include "economy/chests/ChestContents.h"
#include "economy/collection/CollectionAsset.h"
#include "economy/inventory/Inventory.h"
#include "economy/inventory/ItemLooks.h"
#include "economy/shop/Shop.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/BackButton.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"

using namespace Strings;

namespace {

void Play(const QString& sound) {
    SoundController::Play(sound, Mixers::menuSFX());
}

// Does nothing for an index outside the list. The list and the index are set before CycleItems,
// which reads them to choose the arrows.
void OpenViewer(const List<QString>& ids, int index) {
    if (!ids.HasIndex(index)) return;
    UpdateUI_ItemViewer& viewer = *UpdateUI_ItemViewer::Reference;
    viewer.itemList = ids;
    viewer.itemIndex = index;
    // As from the book: settling the arrows shows the entry, and opening on the item shows it again.
    viewer.CycleItems(0);
    viewer.Init(ids[index]);
}

List<QString> IdsOf(const List<ShopItemData>& items) {
    List<QString> ids;
    for (const ShopItemData& item : items) ids.push_back(item.Id());
    return ids;
}

}  // namespace

void UpdateUI_SilverShop::InitializeState(bool silverShop) {
    isSilverShop = silverShop;
    buyChestButton->SetActive(false);
    wonItemPanel->SetActive(false);
    if (UpdateUI::Reference->selectedChestItem) UpdateUI::Reference->selectedChestItem->SetActive(false);
    for (const auto& part : vendorOnly) part->SetActive(silverShop);
    for (const auto& part : openedOnly) part->SetActive(!silverShop);
    if (silverShop) {
        itemListStates->OpenState("possible");
        Shop::Reference->OpenSilverShop();
        ChangeChestAmount(0);
        SetState("buyChests");
        BackButton::Reference->ChangeMenuName("SILVER SHOP");
        BackButton::Reference->ChangeMenuDescription("Gain silver by playing games.");
    } else {
        // The chests to open have arrived with this screen, so nothing more is awaited.
        Menu::Reference->menuStates->CloseLoading();
        BackButton::Reference->ChangeMenuName("OPEN CHESTS");
        BackButton::Reference->ChangeMenuDescription({});
        // SetCharacterChestData must have set the count to 1 by now; with a count of 0 the chest
        // stays hidden and cannot be tapped.
        buyChestButton->SetActive(chestAmount > 0);
    }
}

// Adds to the count, or resets it when amount is 0, and redraws what depends on it. With 3 chests
// at 200 silver each, an amount of 1 gives 4 chests and a total of 800, if the player has that
// much.
void UpdateUI_SilverShop::ChangeChestAmount(int amount) {
    chestAmount = ChestLimit(amount == 0 ? 0 : chestAmount + amount);
    chestOnCounter->SetActive(chestAmount > 0);
    buyChestButton->SetActive(chestAmount > 0);
    if (amount != 0) {
        if (const auto clips = buyChestButton->Find<ClipPlayer>()) clips->Play(amount > 0 ? "AddChest" : "RemoveChest");
    }
    chestAmountText->SetText(QString("(%1x chests)").arg(chestAmount));
    chestAmountText2->SetText("x" + QString::number(chestAmount));
    silverCostText->SetNumber(chestAmount * costPerChest);
    if (UpdateUI::Reference->selectedChestItem) UpdateUI::Reference->selectedChestItem->SetActive(false);
}

// Cuts a wanted count to one that can be held, and tells the player why. In vendor mode, with 500
// silver and chests at 200, a wanted 3 would cost 600, so 2 is returned. The cut for silver is a
// single chest, which fits steps of one. The result lies between 0 and 50.
int UpdateUI_SilverShop::ChestLimit(int wanted) {
    int n = wanted;
    if (isSilverShop && n > 0 && Profile::Data().silver < n * costPerChest) {
        MessageWindow::Reference->DisplayMessage("Not Enough Silver", "You need more silver to add more chests");
        --n;
    }
    if (n >= kMostChests) {
        MessageWindow::Reference->DisplayMessage("Chest Limit", "You can only buy a maximum of 50 chests at one time");
        return kMostChests;
    }
    return std::max(n, 0);
}

// Ignores unknown names. "buyChests" empties the counter, while the other two steps leave
// chestAmount alone, because BuyChest still reads it after ChestAnimation has moved on to
// "openChests".
void UpdateUI_SilverShop::SetState(const QString& stateName) {
    if (stateName == "buyChests") {
        chestOnCounter->SetActive(false);
        stepStates->OpenState(stateName);
        ChangeChestAmount(0);
    } else if (stateName == "openChests" || stateName == "viewItems") {
        stepStates->OpenState(stateName);
    }
}

void UpdateUI_SilverShop::SetCharacterChestData(const QString& message) {
    ChangeChestAmount(0);
    openedCharacterChestsData = json::Read<chestItems>(message);
    // Set directly, because ChangeChestAmount would weigh the price against the player's silver
    // while isSilverShop is still true, and would play the clip for an added chest. One chest
    // stands on the counter however many items the message holds.
    chestAmount = 1;
    SetState("openChests");
    chestOnCounter->SetActive(true);
}

// Fills the page of winnings and puts one item on the panel: the rarest of the new ones, or the
// first if none is new. What is new is asked here, so the inventory must not take in these
// winnings earlier. An empty list opens the step without panel or sound.
void UpdateUI_SilverShop::ShowWon(const List<ShopItemData>& won) {
    wonItemsParent->DestroyChildren();
    const List<QString> ids = IdsOf(won);
    for (int i = 0; i < won.size(); ++i) {
        const auto cell = Spawn(wonItemCell, wonItemsParent)->Find<ChestContentCell>();
        cell->Init(won[i]);
        // The ids are captured by value, so the click pages through this batch even after the list
        // behind won has been replaced.
        if (cell->button) cell->button->onClick.AddListener(this, [ids, i] { OpenViewer(ids, i); });
    }
    itemListStates->OpenState("opened");
    if (won.empty()) return SetState("viewItems");
    const List<ShopItemData> fresh = CollectionAsset::GetNewItems(won);
    const bool isNew = !fresh.empty();
    const ShopItemData shown = isNew ? CollectionAsset::GetRarestItem(fresh) : won.front();
    wonItemPanel->SetActive(true);
    itemViewer->InitializeShopItem(shown, isNew);
    SetState("viewItems");
    if (const auto reveal = itemViewer->itemImage->FindAbove<ClipPlayer>()) reveal->Play();
    Play("chest" + CollectionAsset::GetRarityName(shown.rarity));
}

void UpdateUI_SilverShop::DisplayOpenedCharacterChests() {
    ShowWon(openedCharacterChestsData.items);
    // What is new has been told; from now on the winnings count as owned, so that they can be worn or burnt at once.
    Inventory::Reference->GetInventory();
}

void UpdateUI_SilverShop::DisplayOpenedPellamChests(const QString& message) {
    openedSilverChestsData = json::Read<chestItems>(message);
    ShowWon(openedSilverChestsData.items);
}

void UpdateUI_SilverShop::DisplayPossiblePellamItems(const QString& message) {
    Menu::Reference->menuStates->CloseLoading();
    // The -1 marks a price that the message leaves out, as Missing::Keep leaves such a field as it
    // was. A price of 0 that is really given passes the check below.
    chestItems list{.pricePerChest = -1};
    const bool unreadPrice = json::ReadInto(message, list, json::Missing::Keep).Has(u"pricePerChest");
    // A list that gives no price keeps the one on show, rather than offering chests for 0 silver.
    if (!unreadPrice && list.pricePerChest >= 0) {
        costPerChest = list.pricePerChest;
        costPerChestText->SetText(QString("(cost per chest: %1)").arg(costPerChest));
    }
    list.pricePerChest = costPerChest;
    possibleChestsData = std::move(list);
    // Chests may already be on the counter when a price arrives: 3 chests at a new price of 250
    // now show 750.
    silverCostText->SetNumber(chestAmount * costPerChest);

    possibleItemsContentParent->DestroyChildren();
    const List<ShopItemData>& items = possibleChestsData.items;
    for (int j = 0; j < items.size(); ++j) {
        const auto cell = Spawn(chestItemCell, possibleItemsContentParent)->Find<ChestContentCell>();
        cell->Init(items[j]);
        if (!cell->button) continue;
        const ShopItemData item = items[j];
        // An item of no kind that the client knows has no page in the viewer.
        if (!ItemLooks::KindOf(item.Id())) {
            cell->button->SetInteractable(false);
            continue;
        }
        // The index j stays valid for the click because the cells and possibleChestsData are
        // replaced together in this method.
        cell->button->onClick.AddListener(this, [this, item, j] {
            UpdateUI::Reference->DisplaySelectedChestItem(item.Id(), item.itemName);
            OpenViewer(GetPossibleItemIdList(), j);
        });
    }
}

List<QString> UpdateUI_SilverShop::GetPossibleItemIdList() const {
    return IdsOf(possibleChestsData.items);
}

// Each mode keeps its own winnings. The reference points into a member, so its content changes
// with the next message for that mode.
const List<ShopItemData>& UpdateUI_SilverShop::WonItems() const {
    return isSilverShop ? openedSilverChestsData.items : openedCharacterChestsData.items;
}

void SilverShopLogic::ChangeChestAmount(int amount) {
    // This count is separate from the counter's and is not checked against silver: 48 plus 5 gives
    // 50, and 0 minus 1 stays 0.
    chestAmount = std::clamp(chestAmount + amount, 0, UpdateUI_SilverShop::kMostChests);
    const auto shown = Menu::Reference->menuStates->GetObjectFromCurrentState("amount");
    if (const auto text = shown ? shown->Find<Label>() : Ref<Label>()) text->SetNumber(chestAmount);
}

// The buttons.

void ButtonManager_SilverShop::OnStarted() {
    UpdateUI_SilverShop& shop = *UpdateUI_SilverShop::Reference;
    addButton->onClick.AddListener(this, [this] { AddChest(); });
    minusButton->onClick.AddListener(this, [this] { MinusChest(); });
    shop.buyChestButton->onClick.AddListener(this, [this] { ChestAnimation(); });
    openMoreChestsButton->onClick.AddListener(this, [this] { OpenMoreChests(); });
    viewShopItemsButton->onClick.AddListener(this, [&shop] {
        UpdateUI_ChestContents::Reference->DisplayChestContents(shop.possibleChestsData.items);
        Menu::Reference->OpenModal(modal_ChestContents);
    });
    viewMyItemsButton->onClick.AddListener(this, [&shop] {
        UpdateUI_ChestContents::Reference->DisplayChestContents(shop.WonItems());
        Menu::Reference->OpenModal(modal_ChestContents);
    });
    infoButton->onClick.AddListener(this, [] { Menu::Reference->OpenModal(modal_ChestPercentages); });
    itemPictureButton->onClick.AddListener(this, [&shop] {
        const List<QString> ids = IdsOf(shop.WonItems());
        // The panel holds the id as a number, so it is turned back into text to be found among the
        // winnings.
        OpenViewer(ids, ids.IndexOf(QString::number(shop.itemViewer->itemId)));
    });
}

void ButtonManager_SilverShop::AddChest() {
    UpdateUI_SilverShop::Reference->ChangeChestAmount(1);
    Play(sound_ButtonClick);
}

void ButtonManager_SilverShop::MinusChest() {
    UpdateUI_SilverShop::Reference->ChangeChestAmount(-1);
    Play(sound_ButtonNegative);
}

// Nothing is paid here: BuyChest is handed over as a callback. An empty counter is refused first,
// as the purchase would otherwise be for 0 chests.
void ButtonManager_SilverShop::ChestAnimation() {
    if (UpdateUI_SilverShop::Reference->chestAmount <= 0) return;
    UpdateUI_ChestAnimation::Reference->ChestAnimation(UpdateUI_SilverShop::kCounterChest, [this] { BuyChest(); });
    UpdateUI_SilverShop::Reference->SetState("openChests");
}

void ButtonManager_SilverShop::BuyChest() {
    UpdateUI_SilverShop& shop = *UpdateUI_SilverShop::Reference;
    // The purchase is sent only once the chest has been tapped open.
    if (shop.isSilverShop) return Shop::Reference->SilverShopBuyChest(shop.chestAmount);
    shop.DisplayOpenedCharacterChests();
}

// The animation is reset in both modes before the ways part. Chests on hand lead back to the chest
// inventory, while the vendor's counter is emptied by "buyChests" and shows its possible items
// again.
void ButtonManager_SilverShop::OpenMoreChests() {
    UpdateUI_ChestAnimation::Reference->ResetChestAnimation();
    if (!UpdateUI_SilverShop::Reference->isSilverShop) return Menu::Reference->OpenMenu(menu_ChestInventory);
    UpdateUI_SilverShop::Reference->SetState("buyChests");
    UpdateUI_SilverShop::Reference->itemListStates->OpenState("possible");
    Play(sound_ButtonNegative);
}

void ButtonManager_SilverShop::DisplayOpenedList() {
    UpdateUI_SilverShop::Reference->itemListStates->OpenState("opened");
    Play(sound_ButtonClick);
}

void ButtonManager_SilverShop::DisplayPossibleList() {
    UpdateUI_SilverShop::Reference->itemListStates->OpenState("possible");
    Play(sound_ButtonClick);
}
