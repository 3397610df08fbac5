/*
 * Colours a button's plate from the theme and the button's state. The setters and the watched
 * button's signals all lead to Paint, which writes both face colours and the border, then emits
 * faceChanged.
 */
#include "engine/widgets/ButtonFace.h"

#include "engine/widgets/ThemeValue.h"

void ButtonFace::SetButton(Button* button) {
    if (button_ == button) return;
    disconnect(lookWatch_);
    disconnect(focusWatch_);
    button_ = button;
    if (button) {
        lookWatch_ = connect(button, &Control::lookChanged, this, &ButtonFace::Paint);
        focusWatch_ = connect(button, &QQuickItem::activeFocusChanged, this, &ButtonFace::Paint);
    }
    Paint();
    emit buttonChanged();
}

void ButtonFace::SetPrimary(bool primary) {
    if (primary_ == primary) return;
    primary_ = primary;
    Paint();
}

void ButtonFace::SetSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    Paint();
}

qreal ButtonFace::Light() const {
    if (!button_ || !button_->IsInteractable()) return 1;
    if (button_->IsPressed()) return 0.85;
    return button_->IsHovered() ? (primary_ ? 1.1 : 1.4) : 1;
}

void ButtonFace::componentComplete() {
    // Must run first: it marks the item complete, and Paint returns at once until then.
    Box::componentComplete();
    Paint();
}

void ButtonFace::Paint() {
    // Before it is complete the options may still change; it paints once then.
    if (!isComponentComplete()) return;
    const auto theme = [&](const char* name) { return ThemeValue(this, name).value<QColor>(); };
    const qreal light = Light();
    // As QML's Qt.lighter does it.
    const int factor = qRound(light * 100);
    const bool focused = button_ && button_->hasActiveFocus();
    // QColor takes 100 as no change: pressed gives 85, which darkens, and hovering gives 110 on a
    // primary plate or 140 on another.
    setProperty("color", theme(primary_ ? "goldLight" : selected_ ? "line" : "panelTop").lighter(factor));
    setProperty("bottomColor", theme(primary_ ? "goldDark" : selected_ ? "panelTop" : "panelBottom").lighter(factor));
    // Focus wins over the other states. Light exceeds 1 only while the button is hovered and not
    // pressed.
    Border()->setProperty("color", theme(focused ? "paper" : primary_ || selected_ || light > 1 ? "gold" : "edge"));
    Border()->setProperty("width", focused || selected_ ? 4 : 2);
    emit faceChanged();
}
