/*
 * Components that take a value through an invokable method and pass the converted result on by
 * event, so that they can be wired between others. The number conversions all rest on the static
 * Convert, which can also be called without an instance.
 */
#pragma once

#include "engine/core/Component.h"

/// Maps numbers between a range and 0..1, without clamping.
class ConvertRange : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(float, minValue) = 0;
    SETTING(float, maxValue) = 1;
    EVENT(FloatEvent, convertedZeroToOne);
    EVENT(FloatEvent, convertedToMyRange);

    static float Convert(float value, float rangeAStart, float rangeAEnd, float rangeBStart, float rangeBEnd) {
        // Scales the distance from the start of range A to range B. From 0..20 to 0..1, 5 gives
        // 0.25 and 30 gives 1.5. The ends of range A must differ, since their difference is the
        // divisor.
        return (value - rangeAStart) / (rangeAEnd - rangeAStart) * (rangeBEnd - rangeBStart) + rangeBStart;
    }

    Q_INVOKABLE void ConvertToZeroToOne(float value);
    Q_INVOKABLE void ConvertToMyRange(float value);
    // The inverse of ConvertToZeroToOne: with a range of 10 to 30, 0.25 gives 15.
    float ConvertToMyRangeReturn(float value) const { return Convert(value, 0, 1, minValue, maxValue); }
};

class ConvertStringToBool : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(BoolEvent, onConvertedStringToBool);

    Q_INVOKABLE void ConvertToBool(const QString& text);
};

class ConvertStringToInt : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(IntEvent, onConvertedStringToInt);

    /// A text that is no whole number raises nothing.
    Q_INVOKABLE void ConvertToInt(const QString& text);
};
