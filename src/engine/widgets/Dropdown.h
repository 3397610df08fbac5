#pragma once

#include "engine/core/Screen.h"
#include "engine/widgets/Control.h"

/// A choice among texts. Text() is the chosen one.
class Dropdown : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownBase)
    Q_PROPERTY(QStringList options READ Options WRITE SetOptions NOTIFY optionsChanged)
    Q_PROPERTY(int value READ Value WRITE SetValueQuietly NOTIFY valueChanged)
    Q_PROPERTY(bool open MEMBER open_ NOTIFY openChanged)
    Q_PROPERTY(QQuickItem* canvas READ Canvas CONSTANT)
public:
    EVENT(IntEvent, onValueChanged);

    QStringList Options() const { return options_; }
    /// Replaces the options, without firing the event.
    void SetOptions(const QStringList& options) {
        options_ = options;
        emit optionsChanged();
        SetValueQuietly(value_);
    }
    /// The index of the chosen option.
    int Value() const { return std::max(0, std::min<int>(value_, options_.size() - 1)); }
    /// Fires the event if the value changes.
    Q_INVOKABLE void SetValue(int value) {
        const int before = Value();
        SetValueQuietly(value);
        if (Value() != before) onValueChanged.Invoke(Value());
    }
    Q_INVOKABLE void SetValueQuietly(int value) {
        value_ = value;
        SetText(options_.value(Value()));
        emit valueChanged();
    }

    QQuickItem* Canvas() const { return Screen::Canvas(); }

signals:
    void optionsChanged();
    void valueChanged();
    void openChanged();

protected:
    void Activate() override { setProperty("open", true); }
    void OnShownChanged() override {
        Control::OnShownChanged();
        if (!IsLive()) setProperty("open", false);
    }

private:
    QStringList options_;
    int value_ = 0;
    bool open_ = false;
};
