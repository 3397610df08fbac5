/*
 * Turns calls, frames and delays into events for a scene's listeners.
 */
#include "foundation/events/EventSources.h"

#include "engine/core/Maths.h"
#include "engine/core/Reflection.h"
#include "foundation/states/States.h"

void Die::Death() {
    // Listeners run before the destruction, while the object is still there for them.
    onDie.Invoke();
    (dieObject ? dieObject.Get() : Object())->Destroy();
}

void StateSwitch::Switch() {
    if (!stateComponent) stateComponent = Find<States>();
    for (const auto& check : states) {
        const bool matches = check->stateName == stateComponent->currentState;
        if (matches || check->stateName == "default") check->myEvent.Invoke();
        // Stops at the match, so a "default" placed last fires only when no earlier entry matched.
        if (matches) return;
    }
}

void LoopTimer::OnFrame() {
    timer += Clock::FrameTime();
    // A limit of zero or less counts as finished at once, which also avoids dividing by zero.
    const float fraction = timeLimit > 0 ? timer / timeLimit : 1;
    percentFinished.Invoke(fraction);
    percentFinishedInverse.Invoke(1 - fraction);
    if (timer < timeLimit) return;
    timer = 0;
    onTimesUp.Invoke();
}

void RandomTime::OnEnabled() {
    if (bUseOnEnable) StartRandomTime();
}

void RandomTime::StartRandomTime() {
    const float seconds = RandomBetween(min, max);
    // The interval is drawn once, and a repeat of 0 makes it a single shot.
    Every(seconds, bRepeat ? seconds : 0, [this] { TimesUp(); });
}

// The draw stays below 100, so 100 always gives the true event and 0 always the false one.
void Chance::ChanceCheck(float chanceAmount) {
    (chanceAmount > RandomBelow(0, 100) ? onOutComeTrue : onOutComeFalse).Invoke();
}

void RandomInt::GetInt() {
    onRandomNumber.Invoke(RandomBelow(min, max));
}

void Action::operator()() const {
    if (target) CallByName(target, method, {});
}
