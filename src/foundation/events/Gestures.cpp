/*
 * Turns pointer presses, releases and frames into taps, clicks, holds and double clicks. Click and
 * DoubleClick time their releases through CompletesDoubleClick, while DoubleTap polls the input
 * each frame and keeps its own count. The other components mostly hold a flag between one pointer
 * call and the next.
 */
#include "foundation/events/Gestures.h"

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/widgets/Button.h"
#include "foundation/log/Log.h"

namespace {

constexpr float kDoubleClickSeconds = 0.3f;

/// Whether this release completes a double click. `start` is when the first click came, or -1.
bool CompletesDoubleClick(double& start, float threshold) {
    const double now = Input::MouseButtonTime();
    const bool completes = start >= 0 && now >= start && now - start <= threshold;
    // A completed pair resets the start, so a third click begins anew. With a threshold of 0.3,
    // releases at 1.0, 1.2 and 1.3 give first click, double click, first click.
    start = completes ? -1 : now;
    return completes;
}

bool ClicksAreSuspended() {
    // An unset function counts as not suspended, since calling an empty std::function would throw.
    return Click::isSuspended && Click::isSuspended();
}

// A listener's exception is reported and sent to the log here, so the caller still goes on to
// update its click state.
void FireAndReportFailure(const VoidEvent& event) {
    try {
        event.InvokeOrThrow();
    } catch (const std::exception& error) {
        ReportError(QString("%1: %2").arg(event.Name(), error.what()));
        Log::SendToServer(error.what(), false);
    }
}

}  // namespace

void Tap::OnPointerReleased() {
    // The exchange uses up the cancellation, so it swallows one release and the next one fires
    // again.
    if (!std::exchange(cancelled_, false)) onTapUp.Invoke();
}

void Click::OnPointerPressed() {
    if (ClicksAreSuspended()) return;
    onMouseDown.Invoke();
    alreadySent = false;
}

void Click::OnPointerReleased() {
    if (ClicksAreSuspended()) return;
    if (CompletesDoubleClick(doubleClickStart, doubleClickThreshold)) {
        FireAndReportFailure(onDoubleClicked);
    } else if (!alreadySent) {
        FireAndReportFailure(onSingleClicked);
    }
    alreadySent = false;
}

void Click::OnPointerEntered() {
    // A finger arrives and presses in the same frame, which is no drag.
    if (ClicksAreSuspended() || !Input::MouseHeld() || Input::MouseDown()) return;
    if (!alreadySent) FireAndReportFailure(onSingleClicked);
    // Keeps the release that ends the drag from sending a second single click.
    alreadySent = true;
}

void Click::OnPointerExited() {
    if (!ClicksAreSuspended()) alreadySent = false;
}

void Hold::OnFrame() {
    if (!touchingMe || !keepTime) return;
    timer += Clock::FrameTime();
    if (timer < holdTime) return;
    keepTime = false;
    onHold.Invoke();
}

void Hold::LetGo() {
    if (!touchingMe) return;
    // keepTime is cleared only when the hold time is reached, so a false value here means that
    // onHold has fired.
    if (!keepTime) onLetGo.Invoke();
    Reset();
}

void Hold::Reset() {
    touchingMe = false;
    timer = 0;
}

bool DoubleTap::IsUnderPointer() const {
    const QQuickItem* item = Pointer::ItemAt(Input::MousePosition());
    return item && (item == Object() || Object()->isAncestorOf(item));
}

// A control keeps the pointer's moments to itself, so the clicks are counted here.
void DoubleTap::OnFrame() {
    // Remembers where the press began, since a click counts only if press and release are both on
    // the object.
    if (Input::MouseDown()) pressed_ = IsUnderPointer();
    // The exchange comes before the last check, so a release elsewhere also ends the press.
    if (!Input::MouseUp() || !std::exchange(pressed_, false) || !IsUnderPointer()) return;
    clickCount_ = Clock::Time() - lastClickTime_ <= kDoubleClickSeconds ? clickCount_ + 1 : 1;
    lastClickTime_ = Clock::Time();
    // Only a count of exactly 2 calls back: three clicks 0.2 seconds apart count 1, 2, 3 and call
    // once.
    if (clickCount_ == 2 && onDoublClick) onDoublClick();
}

void DoubleClick::OnPointerReleased() {
    if (CompletesDoubleClick(doubleClickStart, kDoubleClickSeconds)) OnDoubleClick();
}

void Button3D::OnPointerOver() {
    isMouseOver = true;
    mouseOver.Invoke();
}

void Button3D::OnPointerExited() {
    isMouseOver = false;
    mouseExit.Invoke();
}

void Button3D::OnPointerReleased() {
    // Leaving the object clears the flag, so a press dragged off it raises no mouseUp.
    if (isMouseOver) mouseUp.Invoke();
    isMouseOver = false;
}

void ButtonInteractableCheck::OnCreated() {
    myButton = Find<Button>();
}

void ButtonInteractableCheck::_CanInteract() {
    (myButton->IsInteractable() ? onCanInteract : onCanNotInteract).Invoke();
}
