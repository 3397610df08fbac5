// Attacks and recruits, and the end of the match.

#include "board/effects/AttackRecruitFX.h"
#include "board/motion/AnimationManager.h"
#include "board/overlays/CardCounters.h"
#include "catalogue/faces/GameResourceManager.h"
#include "catalogue/lists/UIMasterMindManager.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/core/Templates.h"
#include "foundation/audio/MusicController.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/shared/Strings.h"
#include "prompts/selection/CardChooseMastermind.h"
#include "prompts/selection/SelectionManager.h"
#include "prompts/steps/Steps.h"
#include "prompts/widgets/AttackMastermind.h"

namespace prompts {
namespace {

// PlayEffect hands these to AttackRecruitFX as text. The plain one also stands in wherever the
// list of effects has no entry.
constexpr int kPlainAttackEffect = 120000, kFinalBlowEffect = -120000;

void PlayEffect(const Ref<SceneObject>& card, int effect) {
    // The card may have been hidden, as Feast does with the attacked one, so it is shown before
    // the effect starts.
    card->SetActive(true);
    card->Add<AttackRecruitFX>()->Initialize(QString::number(effect), nullptr);
}

/// False when the card has none.
bool FinishEffect(const Ref<SceneObject>& card) {
    const auto effect = ComponentOf<AttackRecruitFX>(card);
    if (effect) effect->Finished();
    return bool(effect);
}

// A missing effect is only reported; the step carries on with the rest of its ending.
void FinishExpectedEffect(const Ref<SceneObject>& card) {
    if (!FinishEffect(card)) Log::SendToServer("PromptManager PromptDone -12: AttackRecruitFX is null");
}

void Celebrate(const QString& particles, const Ref<SceneObject>& slot) {
    // The local position is cleared so that the particles sit on the slot itself. An empty slot,
    // as from an unknown place, shows nothing.
    if (slot) Spawn(particles, slot)->SetLocalPosition({});
}

void HoldUpAttackedCard(const QString& cardName) {
    // Replaces the reference only. The card that was attacked before is not destroyed here, which
    // matters when it is the board's mastermind.
    LocalPlayer().attackedVillain = Board().MakeCard(cardName, kShowcase, board::kFaceUp, 1);
}

void Fight(Prompt& prompt) {
    Record(prompt.card, "Fight");
    OpenOwnState(prompt);
    const auto attacked = LocalPlayer().attackedVillain;
    // Only the board's own mastermind is swapped for a copy. It returns to its place, and the copy
    // takes the attack effect, so EndAttackEffect can destroy the copy and leave the mastermind
    // standing.
    if (!attacked || attacked != Board().mastermind) return;
    attacked->Find<SelectionManager>()->ReturnToOrigin();
    HoldUpAttackedCard(prompt.card);
}

void FightTactic(Prompt& prompt) {
    OpenOwnState(prompt);
    const auto attacked = LocalPlayer().attackedVillain;
    // A held card that already bears the tactic's name is kept; anything else, or nothing, is
    // replaced by a new copy.
    if (!attacked || attacked->Name() != prompt.card) HoldUpAttackedCard(prompt.card);
    AttackMastermind::TakeOffMastermind();
}

void ChooseTactic(Prompt& prompt) {
    // Set before the branch, because the second way of opening the screen passes this text along.
    prompt.displayText = "Choose a tactic";
    if (screen::IsFilledDirectly()) return OpenOwnState(prompt);
    screen::Open("-14", {prompt.displayText.Plain()});
}

// Clears away every card offered for the choice when ChooseTactic ends, together with the attack
// panel on the mastermind.
void ClearTactics(Prompt&) {
    AttackMastermind::TakeOffMastermind();
    for (const auto& tactic : Component::FindEvery<CardChooseMastermind>()) tactic->Object()->Destroy();
}

void AttackEffect(Prompt& prompt) {
    OpenOwnState(prompt);
    // A spectator has no attacked card of their own, so the prompt brings the one to show.
    // EndAttackEffect makes the same distinction.
    const auto target = Match().gameStateData.isSpectator ? prompt.obj : LocalPlayer().attackedVillain;
    if (!target) {
        // Overrides the length from the table, so that an attack without a card does not hold up
        // the queue.
        prompt.closeTime = 0;
        return;
    }
    // The turn picks the entry. In a list of three, turn 1 gives the second effect, and turn 3 has
    // none and falls back to the plain one.
    const auto& effects = GameResourceManager::Reference->attackEffectsList;
    PlayEffect(target,
               Match().isTutorialGame ? kPlainAttackEffect : effects.ValueOr(LocalPlayer().turn, kPlainAttackEffect));
}

// Expects the place in capitals, which EndAttackEffect sees to. An index without a slot gives an
// empty result, and so does an unknown place, which is logged as well.
Ref<SceneObject> AttackedSlot(const QString& place, int index) {
    if (place == "CITY") return Board().citySlots.ValueOr(index);
    if (place == "HQ") return Board().hqSlots.ValueOr(index);
    if (place == "MASTERMIND") return Board().mastermindSlot;
    Log::SendToServer("location not found: " + place);
    return {};
}

void ReleaseMastermind() {
    // The tutorial does not insist on an effect here, so nothing is reported when there is none.
    if (!Match().isTutorialGame) FinishExpectedEffect(LocalPlayer().attackedVillain);
    const auto selection = ComponentOf<SelectionManager>(Board().mastermind);
    if (!selection) return Log::SendToServer("PromptManager PromptDone -12: SelectionManager is null");
    selection->ReturnToOrigin();
}

void EndAttackEffect(Prompt& prompt) {
    const QString place = prompt.location.toUpper();
    Celebrate("Particles/AttackSuccess", AttackedSlot(place, prompt.index));

    // Spectators stop here: the effect ends, the card is released so that it survives the prompt,
    // and `attackedVillain` is left alone.
    if (Match().gameStateData.isSpectator) {
        if (prompt.obj) FinishExpectedEffect(prompt.obj);
        return LetCardGo(prompt);
    }
    if (place == "MASTERMIND") ReleaseMastermind();
    const auto attacked = LocalPlayer().attackedVillain;
    // The order of the test matters, because FinishEffect acts as well as answers. The mastermind
    // is ruled out first, and another card is destroyed only if it carried an effect.
    if (attacked != Board().mastermind && FinishEffect(attacked)) attacked->Destroy();
}

void RecruitEffect(Prompt& prompt) {
    // The effect's name comes from the server with the prompt. Without a card the step just takes
    // its time.
    if (prompt.obj) prompt.obj->Add<AttackRecruitFX>()->Initialize(prompt.additionalData, nullptr);
}

void EndRecruitEffect(Prompt& prompt) {
    // The ally piles count from the other end of the row.
    const bool isAlly = prompt.obj && Board().GetLocationEnum(prompt.obj) == location::Allies;
    // For an ally, index 0 becomes the last slot, `kSlots - 1`, and the last index becomes 0.
    // Other cards use their index as it is.
    const int slot = isAlly ? board::kSlots - 1 - prompt.index : prompt.index;
    // Has to come before LetCardGo, which empties `prompt.obj`.
    FinishEffect(prompt.obj);
    LetCardGo(prompt);
    Celebrate("Particles/RecruitSuccess", Board().hqSlots.ValueOr(slot));
}

// Hides the attacked card for as long as the feast is on show; EndFeast brings it back.
void Feast(Prompt& prompt) {
    prompt.timer = 0;
    if (const auto attacked = LocalPlayer().attackedVillain) attacked->SetActive(false);
    Queue().feastAnimation->speed = AnimationManager::Reference->animationSpeed;
    OpenOwnState(prompt);
    screen::SetPlainCard("Card", prompt.cardName);
}

void EndFeast(Prompt&) {
    // Read afresh, since the attacked card may have been replaced or dropped in the meantime.
    if (const auto attacked = LocalPlayer().attackedVillain) attacked->SetActive(true);
}

// Needs a mastermind on the board. Whatever still lets the player act on it, and its counter, is
// removed before it moves to the middle of the ending.
void DealFinalBlow(Prompt& prompt) {
    const auto mastermind = Board().mastermind;
    if (const auto tactics = mastermind->Find<AttackMastermind>()) tactics->Destroy();
    if (const auto selection = mastermind->Find<SelectionManager>()) selection->Destroy();
    if (CardChooseMastermind::Reference) CardChooseMastermind::Reference->Object()->Destroy();
    if (const auto counter = mastermind->Find<CardUIMastermindTactics>()) counter->DestroyUI();

    mastermind->SetParent(Board().mastermindGameOverSlot);
    // Relative to the new parent, so it must follow the change of parent to put the card exactly
    // on the slot.
    mastermind->SetLocalPosition({});
    PlayEffect(mastermind, kFinalBlowEffect);
    OpenOwnState(prompt);
}

void RemoveMastermind(Prompt&) {
    // The effect is told to finish while its card still exists.
    FinishEffect(Board().mastermind);
    DestroyIfPresent(Board().mastermind);
}

void ShowReason(Prompt& prompt) {
    OpenOwnState(prompt);
    screen::SetText("gameOverReasonText", prompt.gameOverReason);
}

void ShowDefeat(Prompt& prompt) {
    ShowReason(prompt);
    const Character* winner = UIMasterMindManager::Reference->currentMasterMind;
    if (!winner) return;
    // Each mastermind has a sound of its own: a server value of 7 plays the common name with "7"
    // added. With no current mastermind the defeat is shown without this sound.
    SoundController::Play(Strings::sound_GameOverDefeat + QString::number(winner->mmServerValue), Mixers::gameState());
}

void ShowResults(Prompt& prompt) {
    Match().ShowMatchResults(prompt.gameOverData);
}

void EndVictory(Prompt& prompt) {
    // A tutorial ends without results or victory music, and only the mastermind is cleared away.
    if (Match().isTutorialGame) return DestroyIfPresent(Board().mastermind);
    ShowResults(prompt);
    MusicController::Reference->VictoryMusic();
}

}  // namespace

List<Step> CombatSteps() {
    // ChooseTactic has a fixed length, so a faster animation speed does not shorten the time to
    // choose. The other steps follow that speed.
    return {
        {step::Fight, Paced(2), Fight},
        {step::FightTactic, Paced(2), FightTactic},
        {step::ChooseTactic, Fixed(5), ChooseTactic, ClearTactics},
        {step::AttackEffect, Paced(2.5f), AttackEffect, EndAttackEffect},
        {step::RecruitEffect, Paced(2), RecruitEffect, EndRecruitEffect},
        {step::Feast, Paced(5), Feast, EndFeast},
        {step::DestroyMastermind, Paced(2.5f), DealFinalBlow, RemoveMastermind},
        {step::GameOverWin, Paced(2.5f), OpenOwnState, EndVictory},
        {step::GameOverLose, Paced(4), ShowDefeat, ShowResults},
        {step::GameOverTie, Paced(2.5f), ShowReason, ShowResults},
    };
}

}  // namespace prompts
