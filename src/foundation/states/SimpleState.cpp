/*
 * Switches groups of objects on and off as states, with SimpleStateMachine turning the old state
 * off before the new one on.
 */
#include "foundation/states/SimpleState.h"

#include "foundation/shared/MyExtensionMethods.h"

namespace {
/// By value, because a callback may replace itself.
void CallIfSet(std::function<void()> callback) {
    // Calling an empty std::function would throw, and all three callbacks are optional.
    if (callback) callback();
}
}  // namespace

void SimpleState::SetStateOn() {
    isOn = true;
    TurnObjectsOn(true);
    CallIfSet(onStateOn);
}

void SimpleState::SetStateOff() {
    isOn = false;
    TurnObjectsOn(false);
    CallIfSet(onStateOff);
}

void SimpleState::UpdateState() {
    CallIfSet(onStateUpdate);
}

void SimpleState::TurnObjectsOn(bool value) {
    MyExtensionMethods::SetActive(gameObjects, value);
}

void SimpleState::OnFrame() {
    if (isOn) UpdateState();
}

void SimpleStateMachine::OpenState(SimpleState* state) {
    if (currentState) {
        lastCurrentState = currentState;
        currentState->SetStateOff();
    }
    currentState = state;
    if (!state) return;
    state->stateMachine = this;
    state->SetStateOn();
}

void SimpleStateMachine::OpenPreviousState() {
    if (!lastCurrentState) return;
    OpenState(lastCurrentState);
    // OpenState has just stored the state being left here. Clearing it makes going back a single
    // step: a second call in a row does nothing.
    lastCurrentState = nullptr;
}

void SimpleStateMachine::ToggleState(bool value) {
    if (!toggleStates.empty()) OpenState(toggleStates[value]);
}
