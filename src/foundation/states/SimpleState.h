#pragma once

#include "engine/core/Component.h"

class SimpleStateMachine;

/// Objects that are shown while the state is on, with callbacks for code.
class SimpleState : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, description);
    SETTING(bool, isOn) = false;
    LINKS(SceneObject, gameObjects);
    /// The machine that opened it last.
    Ref<SimpleStateMachine> stateMachine;
    std::function<void()> onStateOn, onStateUpdate, onStateOff;

    Q_INVOKABLE virtual void SetStateOn();
    Q_INVOKABLE virtual void SetStateOff();
    virtual void UpdateState();
    virtual void TurnObjectsOn(bool value);

protected:
    void OnFrame() override;
};

/// Keeps one SimpleState on at a time. For states that are opened by name, use States.
class SimpleStateMachine : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(SimpleState, currentState);
    Ref<SimpleState> lastCurrentState;
    /// The states for false and for true.
    LINKS(SimpleState, toggleStates);

    /// The current state is turned off first, even when it is `state`.
    Q_INVOKABLE void OpenState(SimpleState* state);
    Q_INVOKABLE void SetPreviousState() { lastCurrentState = currentState; }
    Q_INVOKABLE void OpenPreviousState();
    Q_INVOKABLE void ToggleState(bool value);
    Q_INVOKABLE void CloseAll() { OpenState(nullptr); }
};
