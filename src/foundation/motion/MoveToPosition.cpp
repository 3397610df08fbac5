/*
 * Moves and turns a card towards its home at a steady rate each frame, so a new home set at any
 * time simply redirects the glide.
 */
#include "foundation/motion/MoveToPosition.h"

#include "engine/stage/Space.h"

namespace {
constexpr float kUnitsPerSecond = 25, kDegreesPerSecond = 25;
}

void MoveToPosition::OnStarted() {
    SetOriginalRot(Euler(0, 180, 0));
}

void MoveToPosition::OnFrame() {
    SceneObject& card = *Object();
    const float seconds = Clock::FrameTime();
    if (const QVector3D place = card.Position(); !qFuzzyCompare(place, originalPos)) {
        card.SetPosition(MoveToward(place, originalPos, kUnitsPerSecond * seconds));
    }
    if (const QQuaternion turn = card.Rotation(); !qFuzzyCompare(turn, originalRot)) {
        card.SetRotation(TurnToward(turn, originalRot, kDegreesPerSecond * seconds));
    }
}

// The setters store the home being left: with A remembered and B current, the first call goes to A
// and remembers B, and the next goes back to B.
void MoveToPosition::GoToLastPosition() {
    if (!previousPositions.empty()) SetOriginalPos(previousPositions.back());
    if (!previousRotations.empty()) SetOriginalRot(previousRotations.back());
}
