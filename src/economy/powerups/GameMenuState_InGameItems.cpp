/*
 * Runs the power-up menu of a match. Enabling it fills the four tiles from the profile's counts,
 * selects a tile and sets the amount to one. Tile clicks go through SelectPowerUp, while plus,
 * minus and use go through ChangeAmount and AskToUse, which act on currentSelection and return
 * when there is none. OnFrame refills the tiles when the profile's counts differ from the ones
 * last shown.
 */
#include "economy/powerups/GameMenuState_InGameItems.h"

#include "board/bar/InGameItem.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/states/SimpleState.h"
#include "net/account/Profile.h"

namespace {

// The count is a pointer to a member, so a row holds no number itself and reads the profile afresh
// each time it is used.
struct PowerUp {
    QString id;
    int profileStruct::*count;
    int price;
    QString description;
};

// The row order is shared: row i belongs to tile i in inGameItems and to entry i of Counts(), and
// the four setters use these indices directly. Reordering the rows alone would put a count on the
// wrong tile.
const std::array<PowerUp, 4> kPowerUps = {{
    {"7001", &profileStruct::plusOneAttack, 1, "+1 Attack instantly gives you 1 attack point."},
    {"7002", &profileStruct::plusOneRecruit, 1, "+1 Recruit instantly gives you 1 recruit point."},
    {"7003", &profileStruct::plusOneDraw, 2, "+1 Draw Instantly draw 1 card from your deck."},
    {"7004", &profileStruct::newHand, 5, "Replace Hand discards current hand and replaces from deck."},
}};
// Has to match the id of the last row above, since ChangeAmount compares the selected tile's id
// with it.
const QString kReplaceHand = "7004";

std::array<int, 4> Counts() {
    std::array<int, 4> counts{};
    for (int i = 0; i < 4; ++i) counts[i] = Profile::Data().*kPowerUps[i].count;
    return counts;
}

}  // namespace

void GameMenuState_InGameItems::OnStarted() {
    addPowerUpButton->onClick.AddListener(this, [this] { ChangeAmount(1, false); });
    minusPowerUpButton->onClick.AddListener(this, [this] { ChangeAmount(-1, false); });
    usePowerUpsButton->onClick.AddListener(this, [this] { AskToUse(); });
    chooseAmountState->onStateOn = [this] { ChangeAmount(1, true); };
    // The zeroes do not last into the next choice, because ChangeAmount raises the amount to at
    // least one.
    chooseAmountState->onStateOff = [this] { amount = buyAmount = useAmount = cost = 0; };
    for (const auto& item : inGameItems) {
        if (const auto tile = item->Object()->Find<Button>()) {
            tile->onClick.AddListener(this, [this, item = item.Get()] { SelectPowerUp(item); });
        }
    }
}

void GameMenuState_InGameItems::SetAttack() {
    inGameItems.ValueOr(0)->Initialize(kPowerUps[0].id, Profile::Data().plusOneAttack, kPowerUps[0].price);
}

void GameMenuState_InGameItems::SetRecruit() {
    inGameItems.ValueOr(1)->Initialize(kPowerUps[1].id, Profile::Data().plusOneRecruit, kPowerUps[1].price);
}

void GameMenuState_InGameItems::SetDraw() {
    inGameItems.ValueOr(2)->Initialize(kPowerUps[2].id, Profile::Data().plusOneDraw, kPowerUps[2].price);
}

void GameMenuState_InGameItems::SetNewHand() {
    inGameItems.ValueOr(3)->Initialize(kPowerUps[3].id, Profile::Data().newHand, kPowerUps[3].price);
}

void GameMenuState_InGameItems::OnEnabled() {
    SetAttack();
    SetRecruit();
    SetDraw();
    SetNewHand();
    // Records what the tiles have just been given, so that the next frame does not refill them for
    // nothing.
    shownCounts_ = Counts();
    powerUpButtonStates->CloseAll();
    // The selection must come before ChangeAmount, which does nothing without one. With counts 0,
    // 0, 3, 1 the third tile is selected.
    SelectPowerUp(inGameItems.ValueOr(firstPowerUpOwned()).Get());
    ChangeAmount(1, true);
    const bool any = Profile::Reference->anyPowerUpsOwned();
    powerUpButtonsObj->SetActive(any);
    buttonsObj->SetActive(any);
    descriptionObj->SetActive(any);
    noneOwnedObj->SetActive(!any);
}

// The counts change only by the profile's updates, which come while the menu is open.
void GameMenuState_InGameItems::OnFrame() {
    if (Counts() == shownCounts_) return;
    shownCounts_ = Counts();
    SetAttack();
    SetRecruit();
    SetDraw();
    SetNewHand();
    RefreshAfterPurchase();
}

// Gives 0 both when the first power-up is owned and when none is, so OnEnabled asks the profile
// separately whether to show the buttons or the "none owned" part.
int GameMenuState_InGameItems::firstPowerUpOwned() const {
    const auto counts = Counts();
    for (int i = 0; i < 4; ++i)
        if (counts[i] > 0) return i;
    return 0;
}

void GameMenuState_InGameItems::SelectPowerUp(InGameItem* item) {
    if (!item) return;
    // The old tile is dimmed before the new one is lit. RefreshAfterPurchase selects the same tile
    // again, and in the opposite order that tile would end up dimmed.
    if (currentSelection) {
        currentSelection->selectionOutline->SetActive(false);
        currentSelection->canvasGroup->setOpacity(0.5);
    }
    currentSelection = item;
    item->selectionOutline->SetActive(true);
    item->canvasGroup->setOpacity(1);
    powerUpButtonStates->OpenState(chooseAmountState.Get());
    const auto found = std::ranges::find(kPowerUps, item->itemId, &PowerUp::id);
    descriptionText->SetText(found == kPowerUps.end() ? QString() : found->description);
}

void GameMenuState_InGameItems::RefreshAfterPurchase() {
    if (currentSelection) SelectPowerUp(currentSelection.Get());
}

void GameMenuState_InGameItems::ChangeAmount(int value, bool setValue) {
    if (!currentSelection) return;
    const int owned = currentSelection->itemCount;
    const bool replacesHand = currentSelection->itemId == kReplaceHand;
    // With 3 owned and an amount of 1, a step of 1 gives 2 and both plus and use stay enabled; one
    // more gives 3, where plus is disabled because 3 < 3 fails.
    amount = std::max(1, setValue ? value : amount + value);
    minusPowerUpButton->SetInteractable(amount > 1);
    // Replace Hand is used one at a time, whatever the amount says, and its plus button stays
    // disabled.
    useAmount = replacesHand ? 1 : amount;
    usePowerUpsButton->SetInteractable(useAmount <= owned);
    addPowerUpButton->SetInteractable(!replacesHand && useAmount < owned);
    // Decided before the clamp below, after which the test would always hold. With none owned, 1
    // <= 0 fails, useAmount drops to 0 and the label reads a grey "PLAY x0".
    const bool usable = useAmount <= owned;
    if (!usable) useAmount = owned;
    canUseAnimation->SetActive(usable);
    buttonOutline->SetColor(usable ? QColor(Qt::white) : QColor(Qt::gray));
    useText->SetText("PLAY x" + QString::number(useAmount));
    useText->SetColor(useAmount != 0 ? QColor(Qt::white) : QColor(Qt::gray));
}

void GameMenuState_InGameItems::AskToUse() {
    if (!currentSelection) return;
    const InGameItem* item = currentSelection.Get();
    // Copied so that Yes uses the number the question named, even if useAmount has changed since.
    // A count of 1 asks about "1 Power Up", 2 about "2 Power Ups".
    const int count = useAmount;
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Use " + item->GetItemType() + " ? ",
        QString("Do you want to use %1 Power Up%2?\n This match's score won't be recorded for personal score or "
                "leaderboard.")
            .arg(count)
            .arg(count >= 2 ? "s" : ""),
        [this, count] {
            if (currentSelection) currentSelection->ConfirmUseItem(count);
        },
        MessageWindow::Dismiss, MessageAnswers::yesNo);
}
