#pragma once

#include "engine/core/Component.h"

class States;

/// Tells a player who drags a card, which does not follow the pointer, how it is played.
class DragHelp : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Its state "On" takes the hint as its variable.
    LINK_AS(States, states, machine);

protected:
    void OnLateFrame() override;

private:
    float draggedSeconds_ = 0;
};
