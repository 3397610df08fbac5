#pragma once

#include "engine/core/Component.h"

class Slider;

/// Lets the match's settings window work the sliders of the settings screen, which is out of reach during a match.
class MatchSliders : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Slider, effects);
    LINK(Slider, music);
    LINK(Slider, speed);

protected:
    void OnStarted() override;

private:
    void Couple(Slider& here, Slider* there);
};
