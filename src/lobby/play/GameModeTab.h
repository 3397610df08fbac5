#pragma once

#include "engine/core/Component.h"

class Label;
class SimpleState;

/// Lights the two texts of a mode's card while that mode is selected.
class GameModeTab : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, gameModeText);
    LINK(Label, gameCountText);
    LINK_AS(SimpleState, onState, stateWhenOn);
    LINK(SimpleState, offState);

    void OnStateOn();
    void OffStateOn() { Style(Qt::white, false); }

protected:
    void OnCreated() override;

private:
    void Style(const QColor& color, bool bold);
};
