/*
 * Finds the item beneath the pointer and turns the frame's button state into hover, press, drag,
 * release and click hooks on the components of the object there. Dispatch makes a new pick or
 * reuses the last one, then tells the hover change before the button's. hovered_ and pressed_
 * carry over between frames, so Release reaches the object the press began on, wherever the
 * pointer is by then.
 */
#include "engine/input/Pointer.h"

#include <QQuickWindow>

#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace {

constexpr float kClickSlackPixels = 20;
/// A pointer that stands still is looked under again this often, for the objects that move beneath it.
constexpr int kFramesBetweenStillPicks = 4;
constexpr double kSuccessiveClickSeconds = 0.3;

bool TakesPointer(const QQuickItem& item) {
    // Text asks for the left button in case it holds a link.
    return item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
}

// Goes depth first, front to back: children are tried before the item itself, and the first hit
// wins. A hidden or disabled item takes its whole subtree out; a child reaching outside its parent
// is still found unless the parent clips.
QQuickItem* TopmostIn(QQuickItem& item, QPointF inWindow) {
    if (!item.isVisible() || !item.isEnabled()) return nullptr;
    const auto isInside = [&] { return item.contains(item.mapFromScene(inWindow)); };
    if (item.clip() && !isInside()) return nullptr;

    QList<QQuickItem*> children = item.childItems();
    // The sort is stable, so among equal z the later sibling stays in front: children with z 0, 1,
    // 0 are tried as second, third, first.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    }
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = TopmostIn(**child, inWindow)) return found;
    }
    return TakesPointer(item) && isInside() ? &item : nullptr;
}

}  // namespace

QQuickItem* Pointer::ItemAt(QVector2D position) {
    return TopmostIn(*Screen::Canvas(), Screen::ToWindow(position));
}

Ref<SceneObject> Pointer::Pick(QVector2D position) {
    auto* object = qobject_cast<SceneObject*>(ItemAt(position));
    return object && object->IsPickable() ? object : nullptr;
}

bool Pointer::IsOverControl() {
    return ItemAt(Input::MousePosition()) && !Pick(Input::MousePosition());
}

// Picking walks the whole tree of items, so a pointer that stands still is not looked under every frame, nor at all
// while a window that draws has drawn nothing since: then nothing beneath it has moved.
void Pointer::Dispatch() {
    QQuickWindow* window = Screen::Window();
    if (window != watched_) {
        watched_ = window;
        drawn_ = Drawn::Never;
        QObject::connect(window, &QQuickWindow::afterAnimating, window, [] { drawn_ = Drawn::SincePick; });
    }
    const QVector2D at = Input::MousePosition();
    // A press or release picks anew, so it does not land on an object remembered from an earlier
    // frame. A still pointer picked in frame 10 is picked again in frame 14 at the earliest.
    const bool fresh = Input::MouseDown() || Input::MouseUp() || at != pickedAt_ ||
                       (Clock::Frame() - pickedFrame_ >= kFramesBetweenStillPicks && drawn_ != Drawn::NotSincePick);
    if (fresh && drawn_ == Drawn::SincePick) drawn_ = Drawn::NotSincePick;
    if (fresh) {
        pickedAt_ = at;
        pickedFrame_ = Clock::Frame();
    }
    const auto under = fresh ? Pick(at) : hovered_;
    // Stored before the hooks run, so Hovered() already gives the new object inside
    // OnPointerExited.
    const auto left = std::exchange(hovered_, under);
    const bool pressing = Input::MouseDown();
    if (under != left) {
        Tell(left, &Component::OnPointerExited);
        Tell(under, &Component::OnPointerEntered);
    }
    Tell(under, &Component::OnPointerOver);

    if (pressing) {
        pressed_ = under;
        pressedAt_ = Input::MousePosition();
        Tell(under, &Component::OnPointerPressed);
    } else if (Input::MouseUp()) {
        Release();
    } else {
        Tell(pressed_, &Component::OnPointerDragged);
    }
}

void Pointer::Release() {
    const auto released = std::exchange(pressed_, {});
    Tell(released, &Component::OnPointerReleased);
    if (!released || Input::MousePosition().distanceToPoint(pressedAt_) > kClickSlackPixels) return;

    // Measured from the previous click, not the first: clicks at 0, 0.25 and 0.5 s on one object
    // count 1, 2, 3, and one at 0.9 s starts again at 1.
    const bool successive = released == lastClicked_ && Clock::Time() - lastClickTime_ <= kSuccessiveClickSeconds;
    clickCount_ = successive ? clickCount_ + 1 : 1;
    lastClicked_ = released;
    lastClickTime_ = Clock::Time();
    Tell(released, [](Component& component) { component.OnPointerClicked(clickCount_); });
}

void Pointer::Tell(const Ref<SceneObject>& object, void (Component::*hook)()) {
    Tell(object, [hook](Component& component) { (component.*hook)(); });
}

void Pointer::Tell(const Ref<SceneObject>& object, const std::function<void(Component&)>& tell) {
    if (!object) return;
    for (const auto& component : object->Components()) {
        // Checked just before each call, so a component that an earlier hook stopped is skipped.
        if (component && component->IsRunning()) Guard(component->metaObject()->className(), [&] { tell(*component); });
    }
}
