/*
 * Turns an effect id into a rig and its sounds and plays them over the card that is attacked or
 * recruited. Initialize picks the entry, starts the rig and leaves its placing to SetOrientation,
 * while events in the clip come back through AnimationEvent. Which slot the rig goes to depends on
 * where the card's selection says it lies. Started rigs gather in a static list shared by all
 * instances, until DestroyObjects removes them.
 */
#include "board/effects/AttackRecruitFX.h"

#include "board/model/Gameboard.h"
#include "match/player/Player.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/SelectionManager.h"

// An entry normally has either a start sound or event sounds, depending on whether the sound must
// keep time with the clip.
struct AttackRecruitFX::Effect {
    QString id, rig, startSound;
    /// For the clip's events 1, 2, …; a single sound serves every event.
    List<QString> eventSounds;
};

namespace {
/// How far above its slot an effect plays: over the neighbours, yet with no visible shift.
constexpr float kEffectHeight = 0.3f;
}  // namespace

// The tables are static, so the pointer returned stays valid and can be kept in effect_. An
// unknown id gives null.
const AttackRecruitFX::Effect* AttackRecruitFX::EffectFor(const QString& id, bool onMastermind) {
    // Some sounds bear the number of another effect; those are their names in the pack.
    static const List<Effect> effects{
        {"130000", "FX_Recruit_Default", "card_recruit", {}},
        {"130001", "FX_Recruit_Tamblin", "recruit_130001", {}},
        {"130002", "FX_Recruit_Brusk", "", {"recruit_130002"}},
        {"130003", "FX_Recruit_Vosk", "recruit_130003", {}},
        {"130004", "FX_Recruit_Oberine", "recruit_130004", {}},
        {"130005", "FX_Recruit_Quillandra", "recruit_130006", {}},
        {"130006", "FX_Recruit_Cindrax", "", {"recruit_130005_cage1", "recruit_130005_cage2"}},
        {"120000", "FX_Attack_Default", "attack_final", {}},
        {"120001", "FX_Attack_Tamblin", "attack_120001", {}},
        {"120002", "FX_Attack_Brusk", "", {"attack_120002"}},
        {"120003", "FX_Attack_Vosk", "", {}},
        {"120004", "FX_Attack_Obberine", "", {"attack_120004_arrow1", "attack_120004_arrow2", "attack_120004_arrow3"}},
        {"120005", "FX_Attack_Quillandra", "", {"attack_120006"}},
        {"120006", "FX_Attack_Cindrax", "", {"attack_120005_fire1", "attack_120005_fire2"}},
        {"-120000", "FX_Attack_Win", "", {"attack_final"}},
    };
    static const Effect fireOnMastermind{"120006", "FX_Attack_Cindrax_MM", "", {}};

    // Checked before the main table, which holds the same id with the ordinary rig. The
    // mastermind's variant has no sounds of its own.
    if (onMastermind && id == fireOnMastermind.id) return &fireOnMastermind;
    const auto found = std::ranges::find(effects, id, &Effect::id);
    return found == effects.end() ? nullptr : &*found;
}

void AttackRecruitFX::Initialize(const QString& animnName, SceneObject* obj) {
    const bool inMatch = GameScene::Reference && GameScene::Reference->inGame;
    bool onMastermind = false;
    if (inMatch) {
        // A player's target is the villain they attacked. A spectator has none, so the object
        // passed in is used, or this card if there is none.
        const SceneObject* target = !gState->gameStateData.isSpectator ? player->attackedVillain.Get()
                                    : obj                              ? obj
                                                                       : Object();
        onMastermind = target && Gameboard::Reference->mastermind == target;
    }
    // A null here also silences later clip events, as AnimationEvent checks it.
    effect_ = EffectFor(animnName, onMastermind);
    if (!effect_) return;

    animationName = effect_->rig;
    if (!effect_->startSound.isEmpty()) PlayEffectSound(effect_->startSound);
    // Outside a match there is no board to place a rig on, so only the start sound is played.
    if (!inMatch) return;
    Animate();
    // The zero delay puts this off until Initialize has returned, because SetOrientation may
    // destroy the card's selection.
    After(
        0, [this] { SetOrientation(); }, "SetOrientation");
    destroyObjects.push_back(cardAnimation);
}

void AttackRecruitFX::AnimationEvent(int i) {
    if (!effect_) return;
    const List<QString>& sounds = effect_->eventSounds;
    // A single sound serves every event number. With three sounds, event 2 plays the second, and
    // event 0 or 4 falls outside the list and is silent.
    const int index = sounds.size() == 1 ? 0 : i - 1;
    if (sounds.HasIndex(index)) PlayEffectSound(sounds[index]);
}

Ref<SceneObject> AttackRecruitFX::Slot() const {
    const Gameboard& table = *Gameboard::Reference;
    const PromptManager& prompts = *PromptManager::Reference;
    const auto selection = Selection();
    // A card without a selection is treated as the mastermind. The other cases can therefore use
    // the selection without a check.
    switch (selection ? selection->currentLocation : location::Mastermind) {
        case location::City: {
            // A spectator's card takes its space from the prompt on show instead of from its own
            // selection.
            const bool spectating = gState->gameStateData.isSpectator && prompts.isPromptActive();
            return table.citySlots.ValueOr(spectating ? prompts.GetCurrentPrompt()->index : selection->currentIndex);
        }
        case location::HQ: return table.hqSlots.ValueOr(selection->currentIndex);
        case location::Allies:
            // While the piles are put away, their places show other heroes.
            if (!Object()->IsLive()) return table.officerSlot;
            // The piles are counted from the far end of the HQ: with five slots, index 0 gives
            // slot 4 and index 1 gives slot 3.
            return table.hqSlots.ValueOr(board::kSlots - 1 - table.GetIndex(Object()));
        case location::Mastermind:
            return prompts.IsCurrentPrompt(step::DestroyMastermind) ? table.mastermindGameOverSlot
                                                                    : table.mastermindSlot;
        // An empty result makes SetOrientation leave the rig where it was spawned.
        default: return {};
    }
}

void AttackRecruitFX::SetOrientation() {
    if (const auto slot = Slot()) {
        cardAnimation->SetParent(slot);
        cardAnimation->SetPosition(slot->Position() + QVector3D(0, kEffectHeight, 0));
    }

    const auto selection = Selection();
    if (!selection) return;
    // A card from the piles is merely deselected and the mastermind is left alone, as both remain
    // on the board; a card from elsewhere loses its selection for good.
    if (selection->currentLocation == location::Allies) {
        selection->Deselect(false);
    } else if (selection->currentLocation != location::Mastermind) {
        selection->Destroy();
    }
}

void AttackRecruitFX::DestroyObjects() {
    // The list is emptied before anything else, so each rig is handled once. In a tutorial game
    // the rigs are forgotten here but not destroyed.
    const auto rigs = std::exchange(destroyObjects, {});
    if (GameState::Reference && GameState::Reference->isTutorialGame) return;
    const auto mastermind = Gameboard::Reference ? Gameboard::Reference->mastermind : nullptr;
    for (const auto& rig : rigs) {
        if (!rig) continue;
        // The mastermind stays on the board, so it must not go with a rig that it still hangs in.
        if (mastermind && mastermind->IsInside(rig)) mastermind->SetParent(nullptr);
        rig->Destroy();
    }
}
