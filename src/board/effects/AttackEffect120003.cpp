/*
 * Steps a picture of a hand through its frames and, after the last one, burns the card under it.
 * AnimateHand and AnimateHandReverse merely set flags; OnFrame does the work, with one timer
 * shared by both directions and scaled by the global animation speed. StartDissolve hides what
 * lies on the card, and OnDisabled brings it back and rewinds the hand for the next use.
 */
#include "board/effects/AttackEffect120003.h"

#include "board/model/Gameboard.h"
#include "board/motion/AnimationManager.h"
#include "catalogue/faces/CardTexture.h"
#include "engine/picture/Picture.h"
#include "foundation/audio/SoundController.h"

// Keeps the remainder so the pace stays even: at a threshold of 0.1, 0.08 plus 0.05 is due and
// leaves 0.03.
bool AttackEffect120003::NextFrameIsDue(float elapsed) {
    timer += elapsed;
    if (timer <= threshold) return false;
    timer -= threshold;
    return true;
}

void AttackEffect120003::OnFrame() {
    const float elapsed = Clock::FrameTime() * AnimationManager::Reference->animationSpeed;
    if (animate && NextFrameIsDue(elapsed)) {
        handImage->SetSource(sprites[currentIndex++]);
        animate = currentIndex < sprites.size();
        if (!animate) StartDissolve();
    }
    if (dissolve) {
        dissolveTimer += elapsed;
        // The burning ends once the timer passes 1, or at once if the card is destroyed meanwhile.
        dissolve = dissolveCard && dissolveTimer <= 1;
        if (dissolveCard) dissolveCard->SetFloat("_dissolveAmount", dissolveTimer);
    }
    if (animateReverse && NextFrameIsDue(elapsed)) {
        currentIndex = std::max(currentIndex - 1, 0);
        animateReverse = currentIndex > 0;
        handImage->SetSource(sprites[currentIndex]);
    }
}

void AttackEffect120003::StartDissolve() {
    SoundController::Play("attack_120003", Mixers::cardFX());
    const auto face = cardParent->FindBelow<CardTexture>();
    if (!face) return;
    face->SetBurnMaterial();
    dissolveCard = Picture::Of(face->Object());
    dissolve = true;
    for (const auto& part : face->Object()->Children()) {
        // Parts that were already inactive are not recorded, so OnDisabled cannot reveal them by
        // mistake.
        if (part == dissolveCard || !part->IsActive()) continue;
        part->SetActive(false);
        hidden_.push_back(part);
    }
}

void AttackEffect120003::OnDisabled() {
    animate = dissolve = false;
    dissolveTimer = timer = 0;
    currentIndex = 0;
    handImage->SetSource(sprites[0]);

    const auto mastermind = Gameboard::Reference ? Gameboard::Reference->mastermind : nullptr;
    // The mastermind stays on the board after an attack, so its face must get its normal material
    // back.
    if (dissolveCard && dissolveCard->IsInside(mastermind)) mastermind->Find<CardTexture>()->SetNormalMaterial();
    for (const auto& part : std::exchange(hidden_, {})) {
        if (part) part->SetActive(true);
    }
}
