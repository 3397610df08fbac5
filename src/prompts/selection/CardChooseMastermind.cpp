/*
 * Moves an offered tactic card and passes on the click that chooses it. OnStarted scales the
 * speeds and sets arrival at a new place to destroy the card.
 */
#include "prompts/selection/CardChooseMastermind.h"

#include "board/motion/AnimationManager.h"
#include "match/player/Player.h"
#include "prompts/widgets/AttackMastermind.h"

void CardChooseMastermind::OnCreated() {
    CardMovement::OnCreated();
    Reference = this;
}

void CardChooseMastermind::OnStarted() {
    const float speed = AnimationManager::Reference->cardLerpSpeed;
    movementSpeed = speed * 15;
    rotationSpeed = speed * 300;
    onReachedOriginalPosition = [this] { DestroyCard(); };
}

void CardChooseMastermind::OnFrame() {
    if (!debugDontMove) CardMovement::OnFrame();
}

void CardChooseMastermind::ReachedOriginalPosition() {
    // The flag is cleared first, so the callback runs once for each new place.
    if (std::exchange(newPos, false) && onReachedOriginalPosition) onReachedOriginalPosition();
}

void CardChooseMastermind::OnPointerReleased() {
    if (!Player::Reference->canRequest) return;
    mouseDown = false;
    // Once one tactic has been chosen, clicks on the others do nothing.
    if (!attackMastermind || attackMastermind->cardChosen) return;
    attackMastermind->ChooseTactic(Object());
    DestroyCard();
}
