#include "prompts/panels/SelectFromHand.h"

#include "board/flights/HeroAnimations.h"
#include "board/model/Gameboard.h"
#include "board/overlays/CardUI.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/events/Gestures.h"
#include "match/player/Player.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/selection/SelectionManager.h"

namespace {

constexpr float kReorderHoldSeconds = 0.15f, kUsualHoldSeconds = 0.35f;

List<Card>& Hand() {
    return Gameboard::Reference->hand;
}

bool IsBeingPlayed(const Card& card) {
    return card.obj && card.obj->Find<CardPlayHand>();
}

bool NeedsCell(const Card& card) {
    return card.obj && !IsBeingPlayed(card);
}

/// An entry without one is a place kept for a card that could not be read.
bool HoldsACard(const Card& card) {
    return bool(card.obj);
}

void SetHoldTime(SceneObject& card, float seconds) {
    if (const auto hold = card.Find<Hold>()) hold->holdTime = seconds;
}

}  // namespace

void SelectFromHand::Setup() {
    ShowHandCards();
    MakeRoomFor(std::ranges::count_if(Hand(), HoldsACard));
    MoveHandToCells();
    SetCardsActive(Gameboard::Reference->played, false);
}

void SelectFromHand::MoveHandToCells() {
    Cells oldCells = std::exchange(handCells, {});
    for (const Card& card : List(Hand())) {
        if (IsBeingPlayed(card)) card.obj->SetActive(false);
        // The cells keep the places of the hand, so that the server's index of a card is that of its cell.
        if (!NeedsCell(card)) {
            handCells.push_back(nullptr);
            continue;
        }
        handCells.push_back(SpawnCell(card));
        if (!SelectFromLocation::Reference->reorderHand || card.obj->Find<CardUIPlayAllOrder>()) continue;
        card.obj->Add<CardUIPlayAllOrder>()->Initialize();
        SetHoldTime(*card.obj, kReorderHoldSeconds);
    }
    CardStrip::DestroyCells(oldCells);
    SetPlayAllOrderNumbers();
}

// A card that is drawn while the strip shows needs a cell too.
void SelectFromHand::OnLateFrame() {
    if (std::ranges::count_if(Hand(), NeedsCell) > CellCount(handCells)) Setup();
}

void SelectFromHand::Reset() {
    ShowHandCards();
    MoveCardsBackToHand();
}

void SelectFromHand::MoveCardsBackToHand() {
    // A move that the server has not been told of did not happen.
    const bool isMidMove = std::ranges::any_of(Hand(), [](const Card& card) {
        const auto selection = card.obj ? card.obj->Find<SelectionManager>() : nullptr;
        if (!selection || selection->currentState != cardSelectionStates::PlayerMoving) return false;
        const bool wasRestored = selection->reorderWasForcedToClose;
        selection->EndLift();
        return !wasRestored;
    });
    if (isMidMove && Gameboard::Reference->handReorderBackup.size() == Hand().size()) {
        Gameboard::Reference->RestoreHandFromBackup();
    }

    for (const Card& card : List(Hand())) {
        if (!NeedsCell(card)) continue;
        SendBack(*card.obj);
        if (const auto number = card.obj->Find<CardUIPlayAllOrder>()) number->DestroyUI();
        SetHoldTime(*card.obj, kUsualHoldSeconds);
    }
    Player::Reference->RearrangeHand();
}

int SelectFromHand::MoveSelectionObject(SceneObject* handCell, SelectionManager& card, const QString& moveDirection) {
    const int index = handCells.IndexOf(handCell);
    const int newIndex = index + (moveDirection == "left" ? -1 : moveDirection == "right" ? 1 : 0);
    // Also at the strip's ends, from where the card must be able to come back.
    card.reorderCheck = false;
    if (!handCells.HasIndex(newIndex)) return index;

    std::swap(handCells[index], handCells[newIndex]);
    std::swap(Hand()[index], Hand()[newIndex]);
    // A place without a cell is passed over in the row, but still counts in the hand.
    handCell->SetSiblingIndex(CellCount(Cells(handCells.begin(), handCells.begin() + newIndex)));
    SetPlayAllOrderNumbers();
    return newIndex;
}

void SelectFromHand::SetPlayAllOrderNumbers() {
    for (int i = 0; i < Hand().size(); ++i) {
        const auto card = Hand()[i].obj;
        if (const auto number = card ? card->Find<CardUIPlayAllOrder>() : nullptr) number->SetHandIndex(i + 1);
    }
}

void SelectFromHand::RemoveCell(int i, bool setActive) {
    const auto cell = handCells[i];
    CardStrip::RemoveCell(handCells, i);
    if (cell) cell->SetActive(setActive);
}

void SelectFromHand::RemoveCardFromCell(int i) {
    if (i >= handCells.size()) return;
    if (!handCells[i]) return RemoveCell(i, false);
    for (const auto& card : handCells[i]->Children()) {
        card->SetActive(true);
        card->SetParent(nullptr);
    }
    RemoveCell(i, false);
}

void SelectFromHand::ShowHandCards() {
    SetCardsActive(Hand(), true);
}

void SelectFromHand::ShowPlayed() {
    SetCardsActive(Gameboard::Reference->played, true);
}

void SelectFromHand::UnparentCards() {
    for (const Card& card : Hand()) {
        if (card.obj) card.obj->SetParent(nullptr);
    }
}
