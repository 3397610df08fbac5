#pragma once

#include "engine/widgets/Control.h"

class Button : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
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

signals:
    /// For skins; scenes bind `onClick` with a Listener.
    void activated();

protected:
    void Activate() override {
        emit activated();
        onClick.Invoke();
    }
    void OnPressChanged() override { (IsPressed() ? onPress : onRelease).Invoke(); }
};
