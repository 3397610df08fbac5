#include "engine/widgets/Control.h"

#include <QCursor>
#include <QQuickWindow>

#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

namespace {
Ref<Control> selected;
}

Control::Control() {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setCursor(Qt::PointingHandCursor);
}

Ref<Control> Control::Selected() {
    if (selected && Input::MouseDown()) {
        const QQuickItem* under = Pointer::ItemAt(Input::MousePosition());
        if (selected != under && !selected->isAncestorOf(under)) selected = nullptr;
    }
    return selected;
}

void Control::MarkSelected() {
    selected = this;
}

void Control::Select() {
    MarkSelected();
    forceActiveFocus();
}

void Control::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    setCursor(interactable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    emit lookChanged();
}

void Control::SetText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    emit textChanged();
}

void Control::SetPressed(bool pressed) {
    if (pressed_ == pressed) return;
    pressed_ = pressed;
    emit lookChanged();
    OnPressChanged();
}

void Control::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (!interactable_ || event->button() != Qt::LeftButton) return;
    MarkSelected();
    // A pressed control ends typing, but does not take the keyboard: a later Return must not press it again.
    QQuickItem* focused = window()->activeFocusItem();
    if (focused && focused != window()->contentItem() && !isAncestorOf(focused)) focused->setFocus(false);
    SetPressed(true);
}

void Control::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
    const Ref<Control> self = this;
    const bool clicked = pressed_ && contains(event->position());
    SetPressed(false);
    if (clicked && self && interactable_ && isVisible()) Activate();
}

void Control::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void Control::mouseUngrabEvent() {
    SetPressed(false);
}

void Control::hoverEnterEvent(QHoverEvent*) {
    hovered_ = true;
    emit lookChanged();
}

void Control::hoverLeaveEvent(QHoverEvent*) {
    hovered_ = false;
    emit lookChanged();
}

void Control::keyPressEvent(QKeyEvent* event) {
    const bool confirms =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
    event->setAccepted(confirms && hasActiveFocus() && interactable_ && IsLive());
    if (event->isAccepted() && !event->isAutoRepeat()) Activate();
}
