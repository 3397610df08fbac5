/*
 * Places objects by a target, a chain of waypoints or the pointer. Follow steers through the
 * velocity of its Body and leaves the movement to physics until it arrives, while the other
 * components write the position directly.
 */
#include "foundation/motion/Followers.h"

#include "engine/core/Maths.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/stage/Camera.h"

namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kCarryHeight = 10;

// Uses Camera::Main without a test, so each caller checks it first.
QVector3D UnderPointer(float distance) {
    return Camera::Main->AlongRay(Input::MousePosition(), distance);
}

}  // namespace

void Follow::Stop() {
    Find<Body>()->velocity = {};
}

void Follow::OnFixedStep() {
    if (!followThisObject) return;
    const QVector3D way = followThisObject->Position() - Object()->Position();
    if (way.length() > kArrivalDistance) {
        // Never past the target, or a fast follower would swing round it for ever.
        Find<Body>()->velocity = way.normalized() * std::min(speed, way.length() / Clock::kFixedStepSeconds);
        return;
    }
    // On arrival the Body is halted and the remaining gap, at most 0.1, is closed by a jump. A
    // target without a NextPosition stays the target, so onArrived repeats; one whose nextPosition
    // is empty ends the journey.
    Stop();
    Object()->SetPosition(followThisObject->Position());
    if (const auto waypoint = followThisObject->Find<NextPosition>()) followThisObject = waypoint->nextPosition;
    onArrived.Invoke();
}

void LerpFollow::Initialize(SceneObject* target, float speed, float startTime, QVector3D offset) {
    _target = target;
    _speed = speed;
    _offset = offset;
    After(startTime, [this] { Follow(); });
}

void LerpFollow::OnFrame() {
    if (!follow) return;
    // Tested only once following has begun, so an object still waiting for its startTime outlives
    // a lost target.
    if (!_target) return Object()->Destroy();
    // With a share of 0.1, a gap of 10 shrinks to 9, then to 8.1.
    Object()->SetPosition(Lerp(Object()->Position(), _target->Position() + _offset, _speed));
}

void AttachToMouse3D::OnFrame() {
    if (Camera::Main) Object()->SetPosition(UnderPointer(dist));
}

void AttachToMouse::OnFixedStep() {
    if (!Camera::Main) return;
    const QVector3D point = UnderPointer(dist);
    Object()->SetPosition({point.x(), kCarryHeight, point.z()});
}

void AttachToUI::OnFrame() {
    if (target) Object()->SetAnchoredPosition(target->AnchoredPosition());
}

void SetPosition::PositionOfOtherObject(SceneObject* other) {
    if (other) Object()->SetPosition(other->Position());
}
