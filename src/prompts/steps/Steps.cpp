/*
 * Joins the topic tables into one list, finds a step in it by number, and starts the step by
 * timing its prompt and then letting `begin` act on it. The functions after that are small helpers
 * which the tables share.
 */
#include "prompts/steps/Steps.h"

#include "board/bar/History.h"
#include "board/motion/AnimationManager.h"
#include "foundation/audio/SoundController.h"

namespace prompts {

float Duration::Seconds() const {
    // With a multiplier of 0.5, `Paced(2)` lasts one second, while `Fixed(5)` still lasts five.
    return seconds + paced * AnimationManager::Reference->promptMultiplier;
}

void Step::Begin(Prompt& prompt) const {
    // Set first, so that `begin` can replace or extend it. A length of zero leaves the prompt's
    // own close time alone.
    if (const float seconds = duration.Seconds(); seconds > 0) prompt.closeTime = seconds;
    if (begin) begin(prompt);
}

const Step* FindStep(int number) {
    // Built on the first call and never changed afterwards, so the pointers handed out stay valid.
    static const List<Step> steps = [] {
        List<Step> all;
        for (const auto table :
             {CitySteps, VillainDeckSteps, BoardSteps, PlayerSteps, CombatSteps, TurnSteps, TutorialSteps}) {
            all.Append(table());
        }
        return all;
    }();
    // If two tables used the same number, the earlier table would win.
    const auto found = std::ranges::find(steps, number, &Step::number);
    return found == steps.end() ? nullptr : &*found;
}

void OpenOwnState(Prompt& prompt) {
    screen::Open(QString::number(prompt.prompt));
}

void Record(const QString& cardName, const QString& event) {
    History::AddToHistory(cardName, event, -1);
}

void PlayCardSound(const QString& name) {
    SoundController::Play(name, Mixers::cardFX());
}

void PlayMovementSound(const QString& name) {
    SoundController::Play(name, Mixers::cardMovement());
}

Ref<SceneObject> MakeOnVillainDeck(const QString& cardName) {
    return Board().TakeFromVillainDeck(cardName);
}

void LetCardGo(Prompt& prompt) {
    prompt.obj = nullptr;
}

}  // namespace prompts
