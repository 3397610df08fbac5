/*
 * Handles the gestures of a card in the hand. A press or release first goes to the prompt queue,
 * and only when that is idle can it enlarge or play the card. OnFrame replaces the one in Drag, so
 * SteerHome, not MoveBack, brings the card home whenever lookAtCard is false.
 */
#include "prompts/gestures/DragHand.h"

#include "board/flights/HeroAnimations.h"
#include "board/model/Gameboard.h"
#include "engine/input/Input.h"
#include "engine/stage/Space.h"
#include "match/player/Player.h"
#include "net/health/InternetChecker.h"
#include "prompts/queue/PromptManager.h"

namespace {
constexpr float kUnitsPerSecond = 25, kDegreesPerSecond = 70;
}  // namespace

void DragHand::OnStarted() {
    canPlayCard = false;
    SetOffset();
}

void DragHand::SetOffset() {
    // Keeps a distance, not a position, so that SteerHome follows the hand slot if it moves.
    if (player) offsetFromHandSlotZ = std::abs(originalPos.z() - Gameboard::Reference->handSlot->Position().z());
}

bool DragHand::AnswerPrompt() {
    if (CanSelectForPrompt()) player->SelectPromptCard(Object());
    return PromptManager::Reference->isPromptActive();
}

void DragHand::OnPointerPressed() {
    if (AnswerPrompt() || !CanInteract()) return;
    lookAtCard = mouseDown = true;
    lastMousePos = Input::MousePosition();
    // Must precede LookAt, which moves the card to the lookAtPos worked out here and replaces the
    // scale with lookAtScale.
    LookAtCard();
    LookAt();
}

void DragHand::LookAtCard() {
    if (!CanInteract() || IsPromptScreenOpen()) return;
    lookAtPos = {originalPos.x(), originalPos.y() + 0.5f, yLookPos};
    Object()->SetLocalScale(originalScale * popUpScaleMultiplier);
    Object()->SetPosition(lookAtPos);
}

void DragHand::LookAt() {
    if (!IsPromptScreenOpen()) Drag::LookAt();
}

void DragHand::OnFrame() {
    lookAtCard ? Object()->SetRotation(board::kFaceUp) : SteerHome();
    if (!mouseDown) return;
    if (Input::MouseHeld()) return FollowStroke(1, !IsWound());
    mouseDown = false;
    MouseUp();
}

void DragHand::SteerHome() {
    SceneObject& card = *Object();
    const float z = Gameboard::Reference->handSlot->Position().z() - offsetFromHandSlotZ;
    card.SetRotation(TurnToward(card.Rotation(), originalRot, Clock::FrameTime() * kDegreesPerSecond));
    card.SetPosition(
        MoveToward(card.Position(), {originalPos.x(), originalPos.y(), z}, Clock::FrameTime() * kUnitsPerSecond));
}

void DragHand::MouseUp() {
    // AnswerPrompt stands first because it also sends the answer, which must happen even if the
    // other tests would fail.
    const bool plays = !AnswerPrompt() && CanInteract() && canPlayCard && player->canPlayFromHand && !IsWound();
    // NotPlayed returns early while the mark is set, so it has to be cleared before that call.
    CanPlayCard(false);
    if (!plays) return NotPlayed();
    returnToOrigin = false;
    // The flag belongs to the player, so this blocks the other hand cards too until it is set
    // again.
    player->canPlayFromHand = false;
    Object()->SetLocalScale(Uniform(1));
    // lookAtCard is still true here, which keeps SteerHome from pulling against the animation.
    Object()->Add<CardPlayHand>()->Initialize();
}

void DragHand::PlayCard() {
    player->TryPlayCard(Object());
}

void DragHand::NotPlayed() {
    Object()->SetLocalScale(originalScale);
    if (canPlayCard) return;
    lookAtCard = false;
    returnToOrigin = true;
}

void DragHand::NotPlayedOutOfSync() {
    InternetChecker::Reference->CheckAndReconnect();
    NotPlayed();
}
