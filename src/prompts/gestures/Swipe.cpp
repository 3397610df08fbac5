#include "prompts/gestures/Swipe.h"

#include "engine/input/Input.h"
#include "foundation/log/Log.h"
#include "match/state/GameState.h"

namespace {
/// A mouse does not report in every frame, and a hand stops a moment before it lets go.
constexpr float kPauseSeconds = 0.1f;
}  // namespace

bool Swipe::aCardIsBeingSwiped() {
    return currentlySwipedCard && (currentlySwipedCard->swipedDown || currentlySwipedCard->swipedUp);
}

void Swipe::OnPointerPressed() {
    lastMousePos = Input::MousePosition();
    swipedDown = swipedUp = false;
    currentlySwipedCard = this;
}

// One fast frame begins a stroke, which lasts for as long as the pointer keeps moving that way.
void Swipe::OnPointerDragged() {
    const float rise = Input::MousePosition().y() - std::exchange(lastMousePos, Input::MousePosition()).y();
    stillSeconds_ = rise == 0 ? stillSeconds_ + Clock::FrameTime() : 0;
    if (rise == 0 && stillSeconds_ < kPauseSeconds) return;
    swipedUp = rise > (swipedUp ? 0 : swipeThreshold);
    swipedDown = -rise > (swipedDown ? 0 : swipeThreshold);
}

void Swipe::OnPointerReleased() {
    // A slow frame can hold the whole stroke.
    if (Input::MousePosition() != lastMousePos) OnPointerDragged();
    currentlySwipedCard = nullptr;
    if (std::exchange(swipedDown, false)) OnSwipeDown();
    if (std::exchange(swipedUp, false)) OnSwipeUp();
}

void Swipe::Raise(const VoidEvent& event) {
    if (GameState::Reference && GameState::Reference->loadingState) return;
    try {
        event.InvokeOrThrow();
    } catch (const std::exception& error) {
        ReportError(QString("%1: %2").arg(event.Name(), error.what()));
        Log::SendToServer(error.what(), false);
    }
}
