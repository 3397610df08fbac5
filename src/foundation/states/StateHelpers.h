#pragma once

#include "foundation/states/States.h"

/// Remembers a machine's state, to go back to it later.
class ReturnToState : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, stateToReturnTo);
    LINK_AS(States, state, machine);

    Q_INVOKABLE void SetState() { stateToReturnTo = state->currentState; }
    Q_INVOKABLE void Return() { state->OpenState(stateToReturnTo); }
};

/// Opens one state in the machine of whichever object it is given.
class SetStateOnObject : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, openThisState);

    Q_INVOKABLE void SetState(SceneObject* object) {
        if (const auto machine = object ? object->Find<States>() : nullptr) machine->OpenState(openThisState);
    }
};

/// Notes which state an object belongs to, for whoever inspects it.
class StateChild : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(SceneObject, parentObject);
    SETTING(QString, stateImIn);

    Q_INVOKABLE void Init(SceneObject* object, const QString& stateName) {
        parentObject = object;
        stateImIn = stateName;
    }
};
