/*
 * Moves a card along the row while it is held and lets it glide back to its place otherwise. The
 * places are shared in the deck's originalPositions: each card adds its own at the start, and Init
 * later gives a card one of them by index.
 */
#include "prompts/choices/CardChoice.h"

#include "board/flights/CardPlayerDeck.h"
#include "engine/input/Input.h"
#include "engine/stage/Camera.h"

namespace {
constexpr float kUnitsPerSecond = 30, kSwapDistance = 1.5f;
constexpr QVector3D kLift{0, 0.25f, 0};
}  // namespace

void CardChoice::OnStarted() {
    originalPos = Object()->Position();
    playerDeck = CardPlayerDeck::Reference;
    playerDeck->originalPositions.push_back(originalPos);
}

void CardChoice::Init(int i) {
    index = i;
    originalPos = playerDeck->originalPositions[i];
    reorderCheck = false;
}

void CardChoice::OnPointerPressed() {
    mouseDown = true;
    Object()->SetPosition(Object()->Position() + kLift);
}

void CardChoice::OnFrame() {
    QVector3D position = Object()->Position();
    if (!mouseDown)
        return Object()->SetPosition(MoveToward(position, originalPos, Clock::FrameTime() * kUnitsPerSecond));

    position.setX(Camera::Main->ScreenToPlane(Input::MousePosition(), position.y()).x());
    Object()->SetPosition(position);
    // Distance includes the lift of 0.25, so a card picked up at rest asks to swap after about
    // 1.48 units sideways, not 1.5. reorderCheck then holds back further requests until Init or
    // the release.
    if (reorderCheck || Distance(position, originalPos) <= kSwapDistance) return;
    reorderCheck = true;
    playerDeck->MoveCards(Object(), position.x() < originalPos.x() ? "left" : "right");
}
