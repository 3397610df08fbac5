/*
 * Keeps cards gliding towards a home pose and lets the player enlarge or select them.
 * `CardMovement` takes one step a frame towards the remembered position, rotation and scale.
 * `CardZoom` suspends those steps while `mouseDown` is set, jumps to an enlarged pose, and on
 * release either snaps home or leaves the glide to finish. `CardOutline` is independent of both
 * and pulses a border's colour in fixed steps.
 */
#include "board/motion/CardMovement.h"

#include "board/model/Gameboard.h"
#include "board/motion/AnimationManager.h"
#include "engine/input/Pointer.h"
#include "engine/picture/Picture.h"
#include "engine/stage/Space.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "prompts/queue/PromptManager.h"

namespace {

constexpr float kArrivalDistance = 0.01f;

/// Pushes a coordinate back by `push` if something that reaches `reach` from it would cross ±`limit`.
float KeptInView(float value, float reach, float limit, float push) {
    // With value 7, reach 2.5, limit 8.85 and push 2.5, the far edge at 9.5 crosses the limit, so
    // the result is 4.5.
    if (value - reach < -limit) value += push;
    if (value + reach > limit) value -= push;
    return value;
}

}  // namespace

void CardMovement::OnCreated() {
    const float speed = AnimationManager::Reference->cardLerpSpeed;
    movementSpeed = scaleSpeed = speed * 30;
    rotationSpeed = speed * 110;
}

void CardMovement::SetNewPosition(QVector3D position) {
    originalPos = position;
    newPos = true;
}

void CardMovement::OnFrame() {
    // This also freezes rotation and scale, and leaves `isAtOriginalPosition` as it last was.
    if (disableMove) return;
    SceneObject& card = *Object();
    const float seconds = Clock::FrameTime();
    isAtOriginalPosition = Distance(card.Position(), originalPos) < kArrivalDistance;
    card.SetPosition(isAtOriginalPosition ? originalPos
                                          : MoveToward(card.Position(), originalPos, movementSpeed * seconds));
    // Runs on every frame spent at home, not just on arrival, so overrides must bear repetition.
    // Rotation and scale may still be under way at that point.
    if (isAtOriginalPosition) ReachedOriginalPosition();
    card.SetRotation(TurnToward(card.Rotation(), originalRot, rotationSpeed * seconds));
    card.SetLocalScale(MoveToward(card.LocalScale(), originalScale, scaleSpeed * seconds));
}

void CardZoom::OnStarted() {
    player = Player::Reference;
}

void CardZoom::OnFrame() {
    // Skipping the step keeps the enlarged card from being pulled home. It also preserves
    // `isAtOriginalPosition` from before the press, which `OnPointerReleased` relies on.
    if (!mouseDown) CardMovement::OnFrame();
}

void CardZoom::ReachedOriginalPosition() {
    CardMovement::ReachedOriginalPosition();
    soundName.clear();
}

QVector3D CardZoom::ZoomedPosition() const {
    float x = KeptInView(originalPos.x(), 2.5f, 8.85f, 2.5f);
    const float y = originalPos.y() + 1;
    const float z = KeptInView(originalPos.z(), 3.5f, 8.5f, 3);
    if (!discardpile) return {x, y, z};

    // From the pile it also has to clear the viewer.
    if (x > -8) x += 1;
    // This tests the x already shifted above: 4.5 becomes 5.5 and then 4.
    if (x > 5) x -= 1.5f;
    // The height is at least 5.73. A z of 1 becomes 2.5, while a z of 2 would pass 3 and is set to
    // 2.
    return {x, y < 5.72f ? 5.73f : y, z + 1.5f > 3 ? 2 : z + 1.5f};
}

void CardZoom::OnPointerPressed() {
    if (Pointer::IsOverControl() || Gameboard::Reference->GetLocationEnum(Object()) == location::Discard) return;
    // An empty state means that no prompt is open, so the press enlarges the card. Otherwise
    // `mouseDown` stays false and the card keeps steering.
    if (PromptManager::Reference->Find<States>()->currentState.isEmpty()) {
        Object()->SetPosition(ZoomedPosition());
        Object()->SetLocalScale(Uniform(2));
        mouseDown = true;
    } else if (player->isMyTurn()) {
        player->SelectPromptCard(Object());
        sentForPrompt = true;
    }
}

void CardZoom::OnPointerReleased() {
    // Wherever the press ends, the card must be free to steer home.
    mouseDown = false;
    // A card pressed on its way home is not snapped; `OnFrame` glides it back from the enlarged
    // pose.
    if (!isAtOriginalPosition || Pointer::IsOverControl()) return;
    Object()->SetPosition(originalPos);
    Object()->SetLocalScale(Uniform(1));
    if (!sentForPrompt && player->isMyTurn()) player->SelectPromptCard(Object());
}

void CardOutline::Initialize(SceneObject* parent, const QColor& color, float reversetime, float borderScale) {
    baseColor = color;
    reverseTime = reversetime;
    Object()->SetParent(parent);
    Object()->SetLocalPosition({0, -0.01f, 0});
    Object()->SetLocalScale({borderScale, 1, borderScale});
}

void CardOutline::OnStarted() {
    rend = Picture::Of(Object());
    // Starting at the upper end makes the first fixed step switch to counting down.
    timer = reverseTime;
    rend->SetColor(baseColor);
}

void CardOutline::OnFixedStep() {
    timer += countDown ? -Clock::kFixedStepSeconds : Clock::kFixedStepSeconds;
    // The timer swings between 0 and `reverseTime`, turning at each end.
    countDown = countDown ? timer > 0 : timer >= reverseTime;

    const QVector3D base(baseColor.redF(), baseColor.greenF(), baseColor.blueF());
    offsetColor = base - Uniform(colorOffset);
    // The timer itself is the blend factor. With `reverseTime` 0.25 and `colorOffset` 0.55, a
    // channel at 1 dims to about 0.86; dark channels could fall below 0, hence the clamping.
    const QVector3D now = Lerp(base, offsetColor, timer);
    rend->SetColor(QColor::fromRgbF(Clamp01(now.x()), Clamp01(now.y()), Clamp01(now.z()), baseColor.alphaF()));
}
