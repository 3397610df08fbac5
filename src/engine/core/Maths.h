#pragma once

#include <QColor>
#include <QQuaternion>
#include <QRandomGenerator>
#include <QVector2D>
#include <QVector3D>
#include <algorithm>

/// Keeps a factor within [0, 1]. What a zero divisor leaves of one counts as finished.
inline float Clamp01(float factor) {
    return factor < 0 ? 0 : factor <= 1 ? factor : 1;
}

/// Every interpolation clamps its factor, so nothing is carried past its target.
inline float Lerp(float from, float to, float factor) {
    return from + (to - from) * Clamp01(factor);
}
inline QVector2D Lerp(QVector2D from, QVector2D to, float factor) {
    return from + (to - from) * Clamp01(factor);
}
inline QVector3D Lerp(QVector3D from, QVector3D to, float factor) {
    return from + (to - from) * Clamp01(factor);
}
inline QQuaternion Lerp(const QQuaternion& from, const QQuaternion& to, float factor) {
    return QQuaternion::slerp(from, to, Clamp01(factor));
}
inline QColor Lerp(const QColor& from, const QColor& to, float factor) {
    return QColor::fromRgbF(Lerp(from.redF(), to.redF(), factor), Lerp(from.greenF(), to.greenF(), factor),
                            Lerp(from.blueF(), to.blueF(), factor), Lerp(from.alphaF(), to.alphaF(), factor));
}

/// Degrees, applied about z, then x, then y.
inline QQuaternion Euler(float x, float y, float z) {
    return QQuaternion::fromEulerAngles(x, y, z);
}
inline QQuaternion Euler(QVector3D degrees) {
    return QQuaternion::fromEulerAngles(degrees);
}

/// A whole number from `low` up to but excluding `high`; `low` when there is none.
inline int RandomBelow(int low, int high) {
    return high > low ? QRandomGenerator::global()->bounded(low, high) : low;
}
inline float RandomBetween(float low, float high) {
    return Lerp(low, high, static_cast<float>(QRandomGenerator::global()->generateDouble()));
}
