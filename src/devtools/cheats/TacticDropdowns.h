#pragma once

#include "engine/core/Component.h"

class QQmlComponent;

/// In a debug build, one tactic list a mastermind, named "MastermindList_" and the mastermind's name. The match shows
/// the list of its mastermind, and an attack on the mastermind asks for the tactic chosen there unless it is "Random".
class TacticDropdowns : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(SceneObject, parent);
    /// An object with a Dropdown in it.
    LINK(QQmlComponent, dropdown);

protected:
    void OnStarted() override;
};
