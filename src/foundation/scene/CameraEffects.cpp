/*
 * Jolts a camera about a remembered pose, and switches a blur's objects. Shake sets the strength;
 * OnFrame offsets the pose at random, a little less each frame, and restores it once the strength
 * is spent.
 */
#include "foundation/scene/CameraEffects.h"

#include "engine/core/Maths.h"

namespace {

constexpr float kTiltPerIntensity = 0.2f;

// Draws from a cube and rejects points outside the ball, about half of them, so that directions
// are even.
QVector3D RandomInUnitSphere() {
    while (true) {
        const QVector3D point(RandomBetween(-1, 1), RandomBetween(-1, 1), RandomBetween(-1, 1));
        if (point.lengthSquared() <= 1) return point;
    }
}

}  // namespace

void CameraShake::RememberOrigin() {
    originPosition = Object()->Position();
    originRotation = Object()->Rotation();
}

void CameraShake::Shake() {
    // Taken in the middle of a shake, the origin would leave the camera askew for good.
    if (!displaced_) RememberOrigin();
    // At 0.06 and 0.003 a shake lasts about 20 frames, whatever their rate.
    shake_intensity = intensity;
    shake_decay = decay;
}

void CameraShake::OnFrame() {
    displaced_ = shake_intensity > 0;
    if (!displaced_) {
        Object()->SetPosition(originPosition);
        Object()->SetRotation(originRotation);
        return;
    }
    const auto tilt = [this] { return kTiltPerIntensity * RandomBetween(-shake_intensity, shake_intensity); };
    Object()->SetPosition(originPosition + RandomInUnitSphere() * shake_intensity);
    // Adding to the parts breaks the unit length, which normalising restores.
    Object()->SetRotation((originRotation + QQuaternion(tilt(), tilt(), tilt(), tilt())).normalized());
    shake_intensity -= shake_decay;
}

void CameraBlur::OnCreated() {
    if (!Reference) Reference = this;
}

void CameraBlur::SetShown(bool shown) {
    if (blur) blur->SetActive(shown);
    if (cameraObject) cameraObject->SetActive(shown);
}
