#pragma once

#include "engine/widgets/Control.h"

#include <QPointer>

class QPropertyAnimation;

class Button : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    /// The scale that it eases to over the theme's `quick` milliseconds, such as `pressed ? 0.97 : 1`; its first
    /// value is taken at once. Each change has an animation of its own, which goes when it ends.
    Q_PROPERTY(qreal easedScale READ EasedScale WRITE SetEasedScale)
public:
    EVENT(VoidEvent, onClick);
    EVENT(VoidEvent, onPress);
    /// Follows every press, however it ends.
    EVENT(VoidEvent, onRelease);

    /// As if the player had clicked it: nothing happens while it is hidden or not interactable.
    Q_INVOKABLE void Click() {
        if (IsInteractable() && IsLive()) Activate();
    }
    /// A scene handles `activated` itself, besides or instead of the listeners of `onClick`.
    bool HasActivatedHandler() const { return isSignalConnected(QMetaMethod::fromSignal(&Button::activated)); }

    qreal EasedScale() const { return easedScale_; }
    void SetEasedScale(qreal scale);

signals:
    /// For skins; scenes bind `onClick` with a Listener.
    void activated();

protected:
    void Activate() override {
        emit activated();
        onClick.Invoke();
    }
    void OnPressChanged() override { (IsPressed() ? onPress : onRelease).Invoke(); }

private:
    qreal easedScale_ = 1;
    bool easedScaleSet_ = false;
    QPointer<QPropertyAnimation> easing_;
};
