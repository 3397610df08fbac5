/*
 * Sweeps a card around a centre point from where it stands at the start to a given end. Each
 * `Init` stores its own callback or height and passes through `Launch`, which keeps the curve and
 * target and plays the sound. `OnFrame` places the card by elapsed time, then removes the
 * component and calls back. The static count of flights to the discard pile is shared by all
 * instances.
 */
#include "board/motion/SlerpToDiscard.h"

#include "board/motion/AnimationManager.h"
#include "engine/stage/Space.h"
#include "foundation/audio/SoundController.h"

namespace {
constexpr float kTurnDegreesPerSecond = 200, kSoundVolume = 0.5f;
const QQuaternion kRestingRotation = Euler(0, 180, 2);
}  // namespace

void SlerpToDiscard::Init(const Curve& curve, QVector3D endp, location loc,
                          std::function<void(Ref<SceneObject>)> onFinish) {
    onFinishCallbackGO = std::move(onFinish);
    lerpToLocation = loc;
    // `OnDestroyed` takes this back, so a flight cut short is subtracted as well.
    if (loc == location::Discard) ++cardsLerpingToDiscard;
    Launch(curve, endp);
}

void SlerpToDiscard::Init(const Curve& curve, QVector3D endp, std::function<void()> onFinish) {
    onFinishCallBack = std::move(onFinish);
    Launch(curve, endp);
}

void SlerpToDiscard::Init(const Curve& curve, QVector3D endp, float height) {
    heightControl = height;
    Launch(curve, endp);
}

void SlerpToDiscard::Launch(const Curve& curve, QVector3D endp) {
    speedCurve = curve;
    endPos = endp;
    SoundController::PlayOptions("card_Play_01", kSoundVolume, AnimationManager::Reference->animationSpeed,
                                 Mixers::cardMovement());
}

void SlerpToDiscard::OnStarted() {
    startTime = Clock::Time();
    startPos = Object()->Position();
}

void SlerpToDiscard::OnFrame() {
    timer += Clock::FrameTime();
    if (timer < framesPerSecond) return;
    // The remainder is kept: with an interval of 0.05, a timer of 0.07 allows a step and leaves
    // 0.02.
    timer -= framesPerSecond;

    // From (-4, 0, 0) to (4, 0, 0) with height 5, the centre is (0, 0, -5). At height 0 the two
    // arms would be exactly opposite, leaving the arc's direction undefined.
    const QVector3D centre = (startPos + endPos) / 2 - QVector3D(0, 0, heightControl);
    const float elapsed = Clamp01((Clock::Time() - startTime) / AnimationManager::Reference->discardTravelTime);
    const float progress = speedCurve.Evaluate(elapsed);
    Object()->SetPosition(centre + SweepBetween(startPos - centre, endPos - centre, progress));
    if (rotate) {
        Object()->SetRotation(
            TurnToward(Object()->Rotation(), kRestingRotation, kTurnDegreesPerSecond * Clock::FrameTime()));
    }
    // A step that ends sets the count to 0 under flights that have yet to subtract themselves.
    amountLerpingToDiscard = cardsLerpingToDiscard = std::max(cardsLerpingToDiscard, 0);

    // The curve must reach 1 by its end, or the flight never finishes.
    if (progress < 1) return;
    Destroy();
    if (onFinishCallbackGO) onFinishCallbackGO(Object());
    if (onFinishCallBack) onFinishCallBack();
}

void SlerpToDiscard::OnDestroyed() {
    if (lerpToLocation == location::Discard) --cardsLerpingToDiscard;
}
