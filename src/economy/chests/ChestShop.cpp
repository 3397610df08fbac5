/*
 * Turns a shop list into shelves of chests and carries one selection through to a purchase.
 * UpdateShopChests stores the kinds and the terms of each rarity, then spawns a group per kind
 * whose buttons lead to SelectShopChest. That method writes the chosen kind and rarity into the
 * ChestShopBundle on the buy button, and Purchase reads them back from there once the player has
 * said yes. BuyChestConfirmation takes the answer to the purchase and offers the way to the
 * inventory.
 */
#include "economy/chests/ChestShop.h"

#include "economy/chests/ChestContents.h"
#include "economy/chests/ChestInventory.h"
#include "economy/shop/Shop.h"
#include "engine/core/Templates.h"
#include "engine/json/Json.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"

namespace {

// The field starts false, so an answer must set it to count as a purchase.
struct BuyChestData {
    bool buyChest = false;
};
BOOST_DESCRIBE_STRUCT(BuyChestData, (), (buyChest))

const QStringList kGuaranteedLabels = {"Ultra-rare Item", "Rare Item", "Uncommon Item", "Common Item"};

void Click() {
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
}

// QStringList::value gives an empty string for a rarity outside kRarities, where operator[] would
// read out of bounds.
QString ChestPicture(int rarity, const QString& bundleName) {
    return Strings::folder_Chests + '/' + UpdateUI_ChestInventory::kRarities.value(rarity) + '_' + bundleName;
}

}  // namespace

QString UpdateUI_ChestShop::ChestCount(int index) {
    return ChestShopBundle::chestGlobals.ValueOr(index).ChestCount();
}

// The name must match exactly, case included, and the first kind of that name wins.
List<ShopItemData> UpdateUI_ChestShop::ItemsOf(const QString& chestName) const {
    for (const chestContent& bundle : chestContents_)
        if (bundle.bundleName == chestName) return bundle.items;
    return {};
}

void UpdateUI_ChestShop::UpdateShopChests(const List<chestContent>& chestContents,
                                          const json::MarkedSlots<chestGlobal>& chestGlobals) {
    // A list that names no chests leaves the shelves as they were.
    if (chestContents.empty()) return Log::SendToServer("chestContent Data is null:");
    Menu::Reference->menuStates->CloseLoading();
    // SelectShopChest and SetGuaranteedText read the terms from this static field, not from the
    // parameter, so it must be set before the loop below selects a chest.
    ChestShopBundle::chestGlobals = chestGlobals;
    chestContents_ = chestContents;
    UpdateUI::Reference->ResetSelectedOutline();
    chestContentParent->DestroyChildren();
    // Both lists are stored by now, so ItemsOf and ChestCount follow the new list even when there
    // is no template to show it with.
    if (!HasTemplate(shopChestGroup)) return Log::SendToServer("Prefab is null: shopChestGroup");

    for (int i = 0; i < chestContents.size(); ++i) {
        const chestContent& bundle = chestContents[i];
        const auto group = Spawn(shopChestGroup, chestContentParent)->Find<ShopChestGroup>();
        group->bundle->chestContent = bundle;
        // Only the rarities that the list prices can be bought; one whose terms could not be read is not offered.
        for (int j = 0; j < group->buttons.size(); ++j) {
            const bool priced = chestGlobals.HasEntry(j);
            group->buttons[j]->SetActive(priced);
            if (!priced) continue;
            group->costTexts.ValueOr(j)->SetNumber(chestGlobals[j].cost);
            group->nameTexts.ValueOr(j)->SetText(bundle.bundleName);
            group->amountTexts.ValueOr(j)->SetText("x" + chestGlobals[j].ChestCount());
            group->images.ValueOr(j)->SetSource(ChestPicture(j, bundle.bundleName));
            SceneObject* button = group->buttons[j].Get();
            // The listener runs long after the loop has ended, so it holds its own copies of the
            // kind and the rarity.
            group->buttons[j]->onClick.AddListener(
                this, [this, bundle, j, button] { SelectShopChest(bundle, j, true, button); });
        }
        // The first kind's common chest is chosen at once, without the click sound because nobody
        // pressed it. If common has no terms, nothing is chosen here.
        if (i == 0 && !group->buttons.empty() && chestGlobals.HasEntry(0))
            SelectShopChest(bundle, 0, false, group->buttons[0].Get());
    }
}

void UpdateUI_ChestShop::SelectShopChest(const chestContent& bundle, int index, bool playSound,
                                         SceneObject* chestButton) {
    buyGroup->SetActive(true);
    selectedChestImage->SetSource(ChestPicture(index, bundle.bundleName));
    cost->SetNumber(ChestShopBundle::chestGlobals.ValueOr(index).cost);
    buyChestButton->SetActive(true);
    // The selection lives on the buy button: Purchase sends the type and the id of the content
    // stored here.
    const auto bought = buyChestButton->Find<ChestShopBundle>();
    bought->type = index;
    bought->chestContent = bundle;
    const QString count = ChestCount(index);
    chestAmount->SetText("x" + count);
    bundleName->SetText(bundle.bundleName + " CHESTS (" + count + ")");
    UpdateUI_ChestContents::Reference->DisplayChestContents(bundle.items);
    SetGuaranteedText(index);
    UpdateUI::Reference->SetSelectedOutline(chestButton);
    if (playSound) Click();
}

void UpdateUI_ChestShop::SetGuaranteedText(int index) {
    const json::Slots<int, -1> guaranteed = ChestShopBundle::chestGlobals.ValueOr(index).guaranteed;
    // Here k counts from the rarest, while index counts from common. The loop ends with the
    // shorter of the two lists.
    for (int k = 0; k < guaranteedTexts.size() && k < kGuaranteedLabels.size(); ++k) {
        const int n = guaranteed.ValueOr(k);
        // A count that could not be read says nothing, and the rarities under it keep their own.
        if (guaranteed.IsNone(n)) {
            guaranteedTexts[k]->SetText("");
            continue;
        }
        // In slot 1 a count of 3 reads "x3 Rare Items+" and a count of 1 reads "x1 Rare Item+".
        guaranteedTexts[k]->SetText(
            QString("x%1 %2%3+").arg(n).arg(kGuaranteedLabels[k]).arg(n == 1 ? QString() : QString("s")));
    }
}

// The button stays hidden until SelectShopChest shows it together with a selection.
void UpdateUI_ChestShop::InitializeState() {
    buyChestButton->SetActive(false);
}

void UpdateUI_ChestShop::BuyChestConfirmation(const QString& message) {
    if (!json::Read<BuyChestData>(message).buyChest) return;
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Chest Purchased!", "Would you like to view the chests in your inventory?", [this] { ViewChestInInventory(); },
        MessageWindow::Dismiss, MessageAnswers::yesNo);
    SoundController::Play(Strings::sound_buyConfirm, Mixers::menuSFX());
}

void UpdateUI_ChestShop::ViewChestInInventory() {
    Menu::Reference->OpenMenu(Strings::menu_ChestInventory);
    MessageWindow::Reference->CloseWindow();
}

void ButtonManager_ChestShop::OnStarted() {
    viewChestContentsButton->onClick.AddListener(this, [] {
        Menu::Reference->OpenModal(Strings::modal_ChestContents);
        Click();
    });
    purchaseChestButton->onClick.AddListener(this, [this] {
        Purchase();
        Click();
    });
}

void ButtonManager_ChestShop::Purchase() {
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Purchase this chest?", "Do you want to purchase this chest?",
        [] {
            // The bundle is looked up when the player answers, not when the question is put, so
            // the chest bought is the one selected at that moment.
            const auto bundle = UpdateUI_ChestShop::Reference->buyChestButton->Find<ChestShopBundle>();
            Shop::Reference->BuyChest(QString::number(bundle->chestContent.id), QString::number(bundle->type));
            MessageWindow::Reference->CloseWindow();
        },
        MessageWindow::Dismiss, MessageAnswers::yesNo);
}
