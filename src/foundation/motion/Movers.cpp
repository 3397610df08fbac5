/*
 * Drives scale, position and rotation from accumulated frame time. LerpScale, CurveMovement and
 * Move divide their timer by a duration, which gives a progress where 1 is the end, and apply that
 * to a start value remembered earlier.
 */
#include "foundation/motion/Movers.h"

#include "engine/core/Maths.h"
#include "engine/stage/Space.h"

namespace {
/// -1 for a text that names no axis.
int AxisIndex(const QString& axis) {
    // The order matches the component indexes of QVector3D, so the result can index a vector
    // directly.
    static const List<QString> kAxes{"x", "y", "z"};
    return kAxes.IndexOf(axis);
}
}  // namespace

void LerpScale::Init(const Curve& curve, QVector3D scale) {
    animCurve = curve;
    endScale = scale;
}

void LerpScale::OnFrame() {
    timer += Clock::FrameTime();
    // Without a curve the scale is left alone, though the timer already runs.
    if (animCurve) Object()->SetLocalScale(Lerp(startScale, endScale, animCurve->Evaluate(timer / travelTime)));
}

void LerpPosition::StartLerp(QVector3D endPos, float multiplier) {
    originalPos = endPos;
    speedMultiplier = multiplier;
    lerp = true;
}

void LerpPosition::OnFrame() {
    if (!lerp) return;
    timer += Clock::FrameTime() * 3 / speedMultiplier;
    Object()->SetPosition(Lerp(startPos, originalPos, animCurve.Evaluate(timer)));
    if (timer < 1) return;
    // Dropped before the callback runs, so the callback already sees the journey as over.
    lerp = false;
    if (onFinishedCallback) onFinishedCallback();
}

void CurveMovement::OnFrame() {
    if (!move) return;
    timer += Clock::FrameTime();
    perc = timer / animationLength;
    // Only the chosen axis is written, and the other two keep whatever they hold now. An unknown
    // axis moves nothing, but the timer still runs out and clears `move`.
    if (const int along = AxisIndex(axis); along >= 0) {
        QVector3D position = Object()->Position();
        position[along] = startPos[along] + curve.Evaluate(perc) * distanceMult;
        Object()->SetPosition(position);
    }
    if (perc < 1) return;
    // Starting again from zero lets a later StartMove play the whole curve.
    timer = 0;
    move = false;
}

void Move::StartMove(QVector3D endPos, float seconds) {
    moveToThisPosition = endPos;
    moveTime = seconds;
}

void Move::StartMove(QVector3D endPos, float seconds, std::function<void()> callback) {
    StartMove(endPos, seconds);
    onFinishedCallback = std::move(callback);
}

void Move::OnFrame() {
    timer += Clock::FrameTime();
    const float perc = timer / moveTime;
    Object()->SetPosition(Lerp(startPos, moveToThisPosition, perc));
    if (perc >= 1 && onFinishedCallback) onFinishedCallback();
}

void AddMovement::OnFrame() {
    timer += Clock::FrameTime();
    if (timer < animationTime) {
        // This frame's share of the rise: height 2 over 4 seconds gives 0.25 in a frame of 0.5
        // seconds. An animationTime of 0 never gets as far as this division.
        const QVector3D rise(0, 0, height * Clock::FrameTime() / animationTime);
        return Object()->SetLocalPosition(Object()->LocalPosition() + rise);
    }
    timer = 0;
    // Returning to the stored start, rather than subtracting the height, keeps rounding errors
    // from adding up over the cycles.
    Object()->SetLocalPosition(startPos);
}

void RotateObject::OnStarted() {
    angles_ = EulerAngles(Object()->Rotation());
}

void RotateObject::OnFrame() {
    const int about = AxisIndex(axis);
    if (about < 0) return;
    // The angles are kept here and not read back from the rotation, because one rotation can have
    // several sets of Euler angles. The remainder keeps them small: 350 plus 20 becomes 10.
    angles_[about] = std::fmod(angles_[about] + Clock::FrameTime() * speed, 360.f);
    Object()->SetRotation(Euler(angles_));
}
