/*
 * Takes cards from the table into a row of cells and hands them back. A subclass calls MakeRoomFor
 * before it spawns cells, because the shrink factor worked out there sets the scale of each card
 * placed. Cards must leave their cells through SendBack or another detachment before the cells are
 * destroyed, or they go with them.
 */
#include "prompts/panels/CardStrip.h"

#include "board/motion/SlerpToDiscard.h"
#include "engine/core/Templates.h"
#include "engine/stage/Space.h"
#include "foundation/shared/Converters.h"
#include "prompts/selection/SelectionManager.h"

namespace {
constexpr float kCellsInView = 6;
/// The half card shows that there is more to scroll to.
constexpr float kMostCellsInView = 8.5f;
}  // namespace

// When the whole scene goes, the cards go with it.
void CardStrip::OnDisabled() {
    if (!Object()->IsActive()) Reset();
}

void CardStrip::MakeRoomFor(int cardCount) {
    // Four cards give 6 / 6 = 1, eight give 6 / 8 = 0.75, and twelve stop at 6 / 8.5, about 0.71,
    // beyond which the strip scrolls.
    shrink_ = kCellsInView / std::clamp<float>(cardCount, kCellsInView, kMostCellsInView);
    emit shrinkChanged();
    AdjustPosition(cardCount);
}

void CardStrip::AdjustPosition(int cardCount) {
    // The width is counted in full-size cells. RemoveCell leaves the shrink as it is, so going
    // from eight cards to seven gives 7 * 0.75 = 5.25 cells.
    const float x = ConvertRange::Convert(std::min(cardCount * shrink_, kCellsInView), 1, kCellsInView, minMaxPos.y(),
                                          minMaxPos.x());
    Object()->SetAnchoredPosition({x, Object()->AnchoredPosition().y()});
}

Ref<SceneObject> CardStrip::SpawnCell(const Card& card) {
    const auto cell = Spawn(cardCell, row);
    cell->SetName("Cell " + card.name);
    if (!card.obj) return cell;
    // It may still be flying to the table.
    if (const auto flight = card.obj->Find<SlerpToDiscard>()) {
        // Disabled first, so that it cannot move the card again before its destruction takes
        // effect.
        flight->SetEnabled(false);
        flight->Destroy();
    }
    // A drag or selection still under way would otherwise go on acting on a card that now belongs
    // to the cell.
    if (const auto selection = card.obj->Find<SelectionManager>()) {
        selection->isDragging = false;
        selection->Deselect(false);
    }
    if (SelectionManager::currentlyPlayedCard == card.obj) SelectionManager::currentlyPlayedCard = nullptr;
    PlaceInCell(*card.obj, *cell);
    return cell;
}

void CardStrip::PlaceInCell(SceneObject& card, SceneObject& cell) const {
    // The parent comes first, since the position and scale that follow are relative to the cell.
    card.SetParent(&cell);
    card.SetLocalPosition({0, 0, -0.1f});
    card.SetLocalScale(Uniform(cardScale * shrink_));
    card.SetRotation(board::kFaceUp);
}

void CardStrip::SendBack(SceneObject& card) {
    card.SetParent(nullptr);
    if (const auto selection = card.Find<SelectionManager>()) selection->ReturnToOrigin();
}

void CardStrip::SetCardsActive(const List<Card>& cards, bool active) {
    for (const Card& card : cards) {
        if (card.obj) card.obj->SetActive(active);
    }
}

int CardStrip::CellCount(const Cells& cells) {
    return std::ranges::count_if(cells, [](const Ref<SceneObject>& cell) { return bool(cell); });
}

void CardStrip::RemoveCell(Cells& cells, int index) {
    if (const auto cell = cells.TakeAt(index)) {
        // Hidden at once, because a destroyed object can remain until the frame ends.
        cell->SetActive(false);
        cell->Destroy();
    }
    AdjustPosition(CellCount(cells));
}

void CardStrip::DestroyCells(Cells& cells) {
    // The list is emptied before the loop, so it holds no cell that is being destroyed.
    for (const auto& cell : std::exchange(cells, {})) {
        if (!cell) continue;
        cell->SetActive(false);
        cell->Destroy();
    }
}
