/*
 * Holds an on/off state with two ways to change it: SetOn, which Activate uses, and the quiet
 * setter, which writes to `checked` go through and which leaves onValueChanged unfired.
 */
#pragma once

#include "engine/widgets/Control.h"

class Toggle : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(ToggleBase)
    Q_PROPERTY(bool checked READ IsOn WRITE SetOnQuietly NOTIFY checkedChanged)
public:
    EVENT(BoolEvent, onValueChanged);

    bool IsOn() const { return on_; }
    /// Fires the event if the value changes.
    Q_INVOKABLE void SetOn(bool on) {
        if (on == on_) return;
        // The state is stored first, so a listener that reads IsOn already sees the new value.
        SetOnQuietly(on);
        onValueChanged.Invoke(on);
    }
    Q_INVOKABLE void SetOnQuietly(bool on) {
        on_ = on;
        emit checkedChanged();
    }

signals:
    void checkedChanged();

protected:
    void Activate() override { SetOn(!on_); }

private:
    bool on_ = false;
};
