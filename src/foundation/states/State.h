#pragma once

#include "engine/core/Component.h"

/// Receives one of the texts that a state is opened with.
class StateVariable : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, lastRecievedVariable);
    EVENT(StringEvent, OnRecievedVariable);

    Q_INVOKABLE void SetVariable(const QString& s);
};

/// One entry of a state machine: objects that are switched on and off together.
class State : public SceneData {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(QString, sName);
    /// The header's title and description, for a menu.
    SETTING(QString, displayName);
    SETTING(QString, description);
    LINKS(SceneObject, goState);
    SETTING(bool, bOn) = false;
    /// Opened when the machine starts, even over a state that code opened while the machine was hidden.
    SETTING(bool, bDefault) = false;
    LINKS(StateVariable, stateVariables);

    using SceneData::SceneData;

    void TurnOn();
    void TurnOff();
    Ref<SceneObject> GetObject(const QString& objectName) const;
    void SetVariables(const QStringList& variables);
};
