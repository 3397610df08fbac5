/*
 * Deals one card back for each remaining tactic and turns the player's pick into a single attack
 * on the mastermind. Init starts a coroutine that spawns the cards one after another, and each
 * card is given its target place and a pointer back to this component.
 */
#include "prompts/widgets/AttackMastermind.h"

#include "board/overlays/CardUI.h"
#include "catalogue/faces/GameResourceManager.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/stage/Space.h"
#include "prompts/queue/PromptScene.h"
#include "prompts/selection/CardChooseMastermind.h"
#include "prompts/selection/SelectionManager.h"

using namespace prompts;

namespace {

constexpr int kSettleFrames = 5;
constexpr float kSecondsPerCard = 0.25f;
constexpr float kTacticScale = 0.75f, kStackStep = 0.01f, kSlant = 0.15f;
constexpr float kTapMarkerScale = 0.018f;

}  // namespace

void AttackMastermind::Init() {
    ShowTactics(Find<SelectionManager>()->remainingTactics);
}

Routine AttackMastermind::ShowTactics(int count) {
    co_await Seconds(kSettleFrames * Clock::FrameTime());
    const float first = 0.5f * count * handSpacing + 0.5f;
    for (int i = 0; i < count; ++i) {
        // With 4 cards and a spacing of 1, x runs 2.5, 1.5, 0.5, -0.5 from the showcase place. The
        // slant uses whole-number division, so its factors are -2, -1, 0, 1. Each card lies
        // slightly lower than the one before.
        DealTactic(kShowcase + QVector3D(first - handSpacing * i, -kStackStep * i, kSlant * (i - count / 2)));
        co_await Seconds(kSecondsPerCard);
    }
}

void AttackMastermind::DealTactic(QVector3D target) {
    const auto card = Spawn("Prefabs/Cardback");
    card->SetPosition(Object()->Position());
    card->SetRotation(board::kFaceUp);
    card->SetLocalScale(Uniform(kTacticScale));
    // Without a sleeve under the player's id, the prefab's own picture stays.
    if (const Sprite sleeve = GameResourceManager::Reference->cardBackList.ValueOr(LocalPlayer().id)) {
        Picture::Of(card)->SetSprite(sleeve);
    }
    cards.push_back(card);

    const auto tactic = card->Add<CardChooseMastermind>();
    tactic->originalPos = target;
    tactic->attackMastermind = this;
    if (Match().isTutorialGame) card->Add<CardUI>()->Initialize("TutorialTap", kTapMarkerScale);
}

void AttackMastermind::ChooseTactic(Ref<SceneObject> obj) {
    // Sets the flag and reads its old value in one go, so a second pick sends no second attack.
    if (std::exchange(cardChosen, true)) return;
    // Taken off the list so that ClearTacticCards leaves the picked card alone.
    cards.Remove(obj);
    LocalPlayer().AttackMasterMind();
}

void AttackMastermind::ClearTacticCards() {
    // The list is emptied first, so a repeated call finds nothing to destroy.
    for (const auto& card : std::exchange(cards, {})) DestroyIfPresent(card);
}

void AttackMastermind::DestroyAttackMastermind() {
    // Dealing may still be under way, and a running routine would add cards after the list was
    // cleared.
    StopRoutines();
    ClearTacticCards();
    Destroy();
}

void AttackMastermind::TakeOffMastermind() {
    if (const auto fan = ComponentOf<AttackMastermind>(Board().mastermind)) fan->DestroyAttackMastermind();
}
