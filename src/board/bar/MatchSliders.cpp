/*
 * Copies range, step and value from the settings' sliders when the component starts, then passes
 * later changes back to them.
 */
#include "board/bar/MatchSliders.h"

#include "engine/widgets/Slider.h"
#include "foundation/settings/Settings.h"

void MatchSliders::OnStarted() {
    const Settings& settings = *Settings::Reference;
    Couple(*effects, settings.effectsVolume);
    Couple(*music, settings.musicVolume);
    Couple(*speed, settings.gameAnimationSpeed);
}

void MatchSliders::Couple(Slider& here, Slider* there) {
    here.minValue = there->minValue;
    here.maxValue = there->maxValue;
    here.step = there->step;
    // Set quietly, and before the listener is added, so that copying does not write back to the
    // settings.
    here.SetValueQuietly(there->Value());
    // The bounds have changed even if the value has not.
    emit here.valueChanged();
    here.onValueChanged.AddListener(there, &Slider::SetValue);
}
