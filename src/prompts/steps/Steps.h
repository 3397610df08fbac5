#pragma once

#include "prompts/queue/PromptScene.h"

namespace prompts {

/// How long a step stays on show.
struct Duration {
    float seconds = 0;
    /// Seconds that follow the player's animation speed.
    float paced = 0;

    float Seconds() const;
};
constexpr Duration Fixed(float seconds) {
    return {seconds, 0};
}
constexpr Duration Paced(float seconds) {
    return {0, seconds};
}
constexpr Duration kOneFrame;

/// One step of the client: an animation, a counter or a rebuild that waits for what came before it.
struct Step {
    int number;
    /// `begin` may change the close time that this gives the prompt.
    Duration duration;
    void (*begin)(Prompt&) = nullptr;
    /// Runs before the prompt's `obj` is destroyed; clear that to keep the card.
    void (*end)(Prompt&) = nullptr;

    void Begin(Prompt& prompt) const;
};

/// Null for a number that does nothing.
const Step* FindStep(int number);

// The tables, by topic.
List<Step> CitySteps();
List<Step> VillainDeckSteps();
List<Step> BoardSteps();
List<Step> PlayerSteps();
List<Step> CombatSteps();
List<Step> TurnSteps();
List<Step> TutorialSteps();

// What several tables share.

/// The step's own state of the prompt screen, which is named after its number.
void OpenOwnState(Prompt& prompt);
void Record(const QString& cardName, const QString& event);
void PlayCardSound(const QString& name);
void PlayMovementSound(const QString& name);
Ref<SceneObject> MakeOnVillainDeck(const QString& cardName);
/// For an `end`: the card lives on in the city or in its animation.
void LetCardGo(Prompt& prompt);

template <class Record>
Record MessageOf(const Prompt& prompt) {
    return json::Read<Record>(prompt.fullServerMessage);
}

}  // namespace prompts
