/*
 * Lifts a plate on press, keeps it under the pointer while it is held and glides it back to its
 * place afterwards.
 */
#include "prompts/ordering/RowEntry.h"

#include "engine/input/Input.h"
#include "engine/stage/Camera.h"
#include "engine/stage/Space.h"
#include "engine/widgets/Label.h"

namespace {

constexpr QVector3D kLift{0, 0.25f, 0.1f};
constexpr float kReturnUnitsPerSecond = 30;

}  // namespace

Ref<Label> RowEntry::NameText() const {
    return Object()->Child(0)->Find<Label>();
}

float RowEntry::PointerX() const {
    return Camera::Main->ScreenToPlane(Input::MousePosition(), Object()->Position().y()).x();
}

void RowEntry::OnPointerPressed() {
    mouseDown = true;
    Object()->SetPosition(Object()->Position() + kLift);
    // Measured after the lift, since PointerX projects onto the plane at the plate's present
    // height.
    grip_ = Object()->Position().x() - PointerX();
}

void RowEntry::ReturnToRest() {
    const QVector3D position = Object()->Position();
    if (position == originalPos) return;
    Object()->SetPosition(MoveToward(position, originalPos, kReturnUnitsPerSecond * Clock::FrameTime()));
}

void RowEntry::FollowPointer(float threshold) {
    QVector3D position = Object()->Position();
    position.setX(PointerX() + grip_);
    Object()->SetPosition(position);
    // The lift counts in this distance: with a threshold of 1, a plate picked up at rest needs
    // about 0.96 sideways.
    if (reorderCheck || Distance(position, originalPos) <= threshold) return;
    MoveAside(position.x() < originalPos.x());
    // Set after MoveAside, whose renumbering clears the flag. A refused move sets it too, so a
    // press gets one attempt.
    reorderCheck = true;
}
