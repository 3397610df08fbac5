/*
 * Switches a state's objects together and hands its opening texts to its variables.
 */
#include "foundation/states/State.h"

void StateVariable::SetVariable(const QString& s) {
    lastRecievedVariable = s;
    OnRecievedVariable.Invoke(s);
}

void State::TurnOn() {
    // Iterates over a copy, so the loop stays valid if activating an object changes goState.
    for (const auto& object : List(goState)) {
        if (object) object->SetActive(true);
    }
    bOn = true;
}

void State::TurnOff() {
    for (const auto& object : List(goState)) {
        if (object) object->SetActive(false);
    }
    bOn = false;
}

Ref<SceneObject> State::GetObject(const QString& objectName) const {
    for (const auto& object : goState) {
        if (object && object->Name() == objectName) return object;
    }
    return {};
}

void State::SetVariables(const QStringList& variables) {
    // Pairs by position up to the shorter list; leftover variables keep their earlier text.
    for (int i = 0; i < stateVariables.size() && i < variables.size(); ++i) {
        if (stateVariables[i]) stateVariables[i]->SetVariable(variables[i]);
    }
}
