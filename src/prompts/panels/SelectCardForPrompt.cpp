/*
 * Passes the card to the player's prompt on release, and changes its size while it is held,
 * depending on where it lies. OnStarted records the local pose, towards which OnFrame moves the
 * card for as long as the state is ReturnToOrigin.
 */
#include "prompts/panels/SelectCardForPrompt.h"

#include "board/model/Gameboard.h"
#include "engine/stage/Space.h"
#include "match/player/Player.h"

void SelectCardForPrompt::OnStarted() {
    originalPos = Object()->LocalPosition();
    originalScale = Object()->LocalScale();
    originalRotation = Object()->LocalRotation();
}

void SelectCardForPrompt::OnPointerReleased() {
    Player::Reference->SelectPromptCard(Object());
    currentState = cardSelectionStates::NotSelected;
}

void SelectCardForPrompt::MouseHeld() {
    currentState = cardSelectionStates::ZoomedIn;
    SceneObject& card = *Object();
    // The scale is set outright, whereas the shift is added to the present position.
    const auto enlarge = [&](float scale, QVector3D shift) {
        card.SetLocalScale(Uniform(scale));
        card.SetLocalPosition(card.LocalPosition() + shift);
    };
    switch (Gameboard::Reference->GetLocationEnum(&card)) {
        case location::Hand: return enlarge(1.2f, {0, 0.5f, 0});
        case location::HQ:
        case location::City: return enlarge(2.2f, {0, 0.5f, 0});
        case location::Discard:
        case location::Victory:
        // Cards in these piles are also turned, and shift along z instead of y.
        case location::KO: card.SetLocalRotation(Euler(90, 180, 0)); return enlarge(0.8f, {0, 0, -0.5f});
        default: return;
    }
}

void SelectCardForPrompt::OnFrame() {
    if (currentState != cardSelectionStates::ReturnToOrigin) return;
    SceneObject& card = *Object();
    // One step serves position, scale and rotation: 25 a second, or about 0.42 in a frame of 1/60
    // second.
    const float step = Clock::FrameTime() * 25;
    card.SetLocalPosition(MoveToward(card.LocalPosition(), originalPos, step));
    card.SetLocalScale(MoveToward(card.LocalScale(), originalScale, step));
    card.SetLocalRotation(TurnToward(card.LocalRotation(), originalRotation, step));
}
