/*
 * Shows a short hint when the player keeps dragging a card on their own turn for longer than a
 * flick takes, and closes it once a card is being played.
 */
#include "prompts/gestures/DragHelp.h"

#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "prompts/gestures/Swipe.h"
#include "prompts/selection/SelectionManager.h"

namespace {

/// Longer than a flick takes.
constexpr float kPatienceSeconds = 0.3f;
constexpr float kLingerSeconds = 3;

QString HintFor(location place) {
    switch (place) {
        case location::Hand: return "Flick the card up, or double-click it, to play it";
        case location::City:
        case location::Mastermind: return "Flick the card down, or double-click it, to attack";
        case location::HQ:
        case location::Mayor:
        case location::Allies: return "Flick the card down, or double-click it, to recruit";
        default: return {};
    }
}

}  // namespace

void DragHelp::OnLateFrame() {
    const auto card = Swipe::currentlySwipedCard ? Swipe::currentlySwipedCard->Find<SelectionManager>() : nullptr;
    const bool isTrying = card && card->isDragging && !card->ThereAreAnyPromptsActive() && card->player->isMyTurn();
    // The old and new times together catch the one frame that crosses the limit: 0.29 to 0.31
    // shows the hint, 0.31 to 0.33 does not. Letting go resets the time to 0, so the next drag can
    // show it again.
    const float before = std::exchange(draggedSeconds_, isTrying ? draggedSeconds_ + Clock::FrameTime() : 0);
    if (SelectionManager::currentlyPlayedCard && states->IsStateOn("On")) states->CloseAll();
    if (before > kPatienceSeconds || draggedSeconds_ <= kPatienceSeconds) return;

    // The card is not null here, as the time only grows past 0 while isTrying holds.
    const QString hint = HintFor(card->currentLocation);
    if (!hint.isEmpty()) states->OpenStateSetVariables("On", {hint}, kLingerSeconds);
}
