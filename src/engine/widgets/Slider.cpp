#include "engine/widgets/Slider.h"

#include "engine/core/Maths.h"

float Slider::Value() const {
    return std::max(minValue, std::min(maxValue, value_));
}

void Slider::SetValue(float value) {
    const float before = Value();
    SetValueQuietly(step > 0 ? std::round(value / step) * step : value);
    if (Value() != before) onValueChanged.Invoke(Value());
}

void Slider::SetValueQuietly(float value) {
    value_ = value;
    emit valueChanged();
}

float Slider::Fraction() const {
    return Clamp01((Value() - minValue) / (maxValue - minValue));
}

void Slider::mousePressEvent(QMouseEvent* event) {
    Control::mousePressEvent(event);
    setKeepMouseGrab(IsPressed());
    mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    if (IsPressed()) SetValue(Lerp(minValue, maxValue, (event->position().x() - inset) / (width() - 2 * inset)));
}
