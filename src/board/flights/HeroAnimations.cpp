/*
 * Runs the steps around hero card flights: dealing into the HQ, recruiting, playing from the hand,
 * and leaving for a pile or the KO. Animate starts a flight and OnFinished settles it, with
 * Release called first and the game or board told afterwards. Recruit and play requests go out
 * through the card's SelectionManager.
 */
#include "board/flights/HeroAnimations.h"

#include "board/glows/CanAttackRecruit.h"
#include "board/model/Gameboard.h"
#include "board/motion/AnimationManager.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/core/Scenes.h"
#include "engine/stage/StageObject.h"
#include "match/player/Player.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

void CardDrawHero::Initialize(int i, bool singleDraw) {
    // At speed 1, space 0 gets a delay of 0.5, space 1 gets 0, and the value sinks by 0.5 per
    // space after that.
    Deal(i, singleDraw ? 0 : 0.5f / AnimationManager::Reference->animationSpeed * (1 - i));
}

// The card already lies in its space, and must not be seen there before it has been dealt.
Routine CardDrawHero::Deal(int space, float delay) {
    Find<StageObject>()->SetFade(0);
    co_await Animate(space, delay);
    Find<StageObject>()->SetFade(1);
}

void CardDrawHero::OnFinished() {
    Release();
    // FinishDeal in the HQ code can end the flight while Deal still keeps the card faded out, so
    // the fade is restored here too.
    Find<StageObject>()->SetFade(1);
    CanAttackRecruit::Reference->CanRecruit(Object());
    CanAttackRecruit::Reference->CanAttack(Object());
    if (Selection()) Selection()->ReturnToOrigin();
}

void CardRecruit::OnFinished() {
    Release();
    Selection()->PlayCard();
}

void CardRecruitSuccess::Initialize() {
    Animate(QVector3D());
    cardAnimation->SetParent(Gameboard::Reference->discardSlot);
}

void CardRecruitSuccess::OnFinished() {
    Release();
    Selection()->originalPos = Gameboard::Reference->discardSlot->Position() + QVector3D(0, 0.1f, 0);
}

void CardPlayHand::OnFrame() {
    timer += Clock::FrameTime();
    // With the default limit the request goes out once, 0.25 seconds in, while the card may still
    // be flying. If the server's prompt is current by then, the card is let go unplayed.
    if (timer >= timeLimit && !playedCard) {
        if (PromptManager::Reference->isCurrentPromptServer()) return Release();
        PlayCard();
    }
    CardAnimation::OnFrame();
}

void CardPlayHand::PlayCard() {
    playedCard = true;
    if (Selection()) Selection()->PlayCard();
}

void CardPlayHand::OnFinished() {
    Release();
    if (Selection()) player->canRequest = true;
}

void CardAddToDiscard::OnFinished() {
    const auto pileButton = Scenes::FindObject("View Piles Button");
    if (const auto pulse = pileButton ? pileButton->Find<ClipPlayer>() : nullptr) pulse->Play();
    Release();
    Object()->Destroy();
}

void CardKO::OnFinished() {
    Release();
    Object()->Destroy();
}
