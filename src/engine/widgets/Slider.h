#pragma once

#include "engine/widgets/Control.h"

/// A value between two bounds, set by dragging sideways. With `interactable` off it serves as a progress bar.
class Slider : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderBase)
    Q_PROPERTY(float minValue MEMBER minValue NOTIFY valueChanged)
    Q_PROPERTY(float maxValue MEMBER maxValue NOTIFY valueChanged)
    Q_PROPERTY(float value READ Value WRITE SetValueQuietly NOTIFY valueChanged)
    Q_PROPERTY(float fraction READ Fraction NOTIFY valueChanged)
public:
    EVENT(FloatEvent, onValueChanged);
    /// Values are multiples of this; 0 allows any.
    SETTING(float, step) = 0;
    /// The part of each end that the handle's centre does not reach.
    SETTING(float, inset) = 0;
    float minValue = 0, maxValue = 1;

    float Value() const;
    /// Fires the event if the value changes.
    Q_INVOKABLE void SetValue(float value);
    Q_INVOKABLE void SetValueQuietly(float value);
    float Fraction() const;

signals:
    void valueChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    float value_ = 0;
};
