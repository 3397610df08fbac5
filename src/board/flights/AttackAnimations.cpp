/*
 * Runs the card movements of a fight, for both sides. A CardAttack winds up and, on finishing,
 * either plays the card or asks for a tactic if the target is the mastermind. A villain's lunge
 * holds its pose until a CardVillainsAttackReturn brings it back, which then hands over to
 * CardAttackSuccess for the hits. Each step releases the card before the next takes it.
 */
#include "board/flights/AttackAnimations.h"

#include "board/model/Card.h"
#include "board/overlays/CardCounters.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Reflection.h"
#include "engine/core/Templates.h"
#include "engine/stage/Space.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"
#include "prompts/widgets/AttackMastermind.h"

void CardAttack::Initialize(int i) {
    // OnEnabled has already added this attack to the list, so a size above 1 means that another is
    // running.
    if (cardAttacksInGame.size() > 1) {
        // A card cannot be sent home while it carries an attack, so this one goes first.
        SetEnabled(false);
        Destroy();
        // The selection is fetched now and captured, because this component will be gone by the
        // end of the frame.
        FrameLoop::AtEndOfFrame(Selection(), [selection = Selection()] { selection->ReturnToOrigin(); });
        return;
    }
    Animate(i);
    if (i != board::kMastermindIndex) return;
    if (const auto tactics = FindAny<CardUIMastermindTactics>()) tactics->ToggleShowTactics(false);
}

void CardAttack::OnFinished() {
    Release();
    const auto selection = Selection();
    if (selection->currentLocation == location::Mastermind) {
        PromptManager::Reference->AddPrompt(Prompt(step::ChooseTactic));
        Object()->Add<AttackMastermind>()->Init();
    } else {
        // Once this component is gone, so that a play that is turned down at once can send the card home.
        FrameLoop::AtEndOfFrame(selection, [selection] { selection->PlayCard(); });
    }
}

void CardAttackSuccess::Initialize(int attackCount) {
    attackAmount = attackCount;
    cardAnimation = nullptr;
    HangInRig(Object()->Position());
    // All waits are drawn in advance, one for each hit, so hitTimes and attackAmount must stay in
    // step. Four hits take roughly 0.2 to 1.4 seconds.
    for (int i = 0; i < attackAmount; ++i) hitTimes.push_back(RandomBetween(0.05f, 0.35f));
    PlayEffectSound("attack");
}

void CardAttackSuccess::OnFrame() {
    // Comes before hitTimes is read, so a count of zero finishes on the first frame without a hit.
    if (index >= attackAmount) return Finished();
    timer += Clock::FrameTime();
    if (timer < hitTimes[index]) return;
    timer = 0;
    ++index;
    Hit();
}

void CardAttackSuccess::Hit() {
    const QVector3D direction(RandomBetween(-1, 1), 0, RandomBetween(-1, 1));
    const QVector3D offset(RandomBetween(-1, 1), 0, RandomBetween(-1.5f, 1.5f));
    // One value drives both the push and the flash, so harder knocks look bigger: 75 scales the
    // flash by 1.5 and 100 by 2.
    const float strength = RandomBelow(75, 150);

    const auto flash = Spawn(hitFlash, Object());
    flash->SetLocalPosition(offset + QVector3D(0, 0.3f, 0));
    flash->SetLocalScale(flash->LocalScale() * strength / 50);
    CallByName(cardAnimation, "push", {direction.normalized() * strength, offset});
    PlayEffectSound("attack_final");
}

void CardVillainsAttack::Initialize() {
    Animate();
    if (Selection()) Selection()->Animation();
}

void CardVillainsAttack::AnimationEvent(int i) {
    if (i == 0) PlayEffectSound("ambush_3");
    if (i == 1) ShakeView();
}

void CardVillainsAttackReturn::OnFinished() {
    Release();
    Object()->Add<CardAttackSuccess>()->Initialize();
}
