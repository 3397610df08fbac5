/*
 * Helpers for angles, distances and steps between poses. The two "toward" functions move by at
 * most a given amount and return the target exactly once it is in reach, so repeated calls end on
 * it.
 */
#include "engine/stage/Space.h"

#include <QtMath>

#include <algorithm>

namespace {

float WithinOneTurn(float degrees) {
    constexpr float kRoundingError = 0.001f;
    // Without this, a rounding error of -0.0005 would read as almost 360.
    if (std::abs(degrees) < kRoundingError) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

QVector3D EulerAngles(const QQuaternion& rotation) {
    const QVector3D angles = rotation.toEulerAngles();
    return {WithinOneTurn(angles.x()), WithinOneTurn(angles.y()), WithinOneTurn(angles.z())};
}

float Distance(QVector3D from, QVector3D to) {
    return (to - from).length();
}

float AngleBetween(const QQuaternion& from, const QQuaternion& to) {
    const QQuaternion turn = from.conjugated() * to;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // way, so the result is at most 180.
    return qRadiansToDegrees(2 * std::atan2(turn.vector().length(), std::abs(turn.scalar())));
}

QVector3D MoveToward(QVector3D from, QVector3D to, float maxDistance) {
    const float distance = Distance(from, to);
    if (distance <= maxDistance || distance == 0) return to;
    return from + (to - from) * (maxDistance / distance);
}

QQuaternion TurnToward(const QQuaternion& from, const QQuaternion& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle <= maxDegrees || angle == 0) return to;
    return QQuaternion::slerp(from, to, maxDegrees / angle).normalized();
}

QVector3D SweepBetween(QVector3D from, QVector3D to, float fraction) {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    if (fraction == 1) return to;
    // A zero vector has no direction to turn from or to, so the path is straight.
    if (from.isNull() || to.isNull()) return from + (to - from) * fraction;
    const QQuaternion turn = QQuaternion::slerp({}, QQuaternion::rotationTo(from, to), fraction).normalized();
    return turn.rotatedVector(from.normalized()) * std::lerp(from.length(), to.length(), fraction);
}
