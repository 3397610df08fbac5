#pragma once

#include "engine/core/Component.h"

class AudioMixer;
class Label;
class Slider;

/// Stores the player's settings and applies them. It starts with the program, after AnimationManager.
class Settings : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Settings> Reference;

    LINK(AudioMixer, masterMixer);
    LINK(Slider, effectsVolume);
    LINK(Slider, musicVolume);
    LINK(Slider, scrollSensitivity);
    LINK(Slider, gameAnimationSpeed);
    LINK(Label, effectsVolumeText);
    LINK(Label, musicVolumeText);
    LINK(Label, scrollSensitivityText);
    LINK(Label, animationSpeedText);
    OPTIONAL_LINK(Label, emailHideText);
    /// Volumes are decibels in this range.
    SETTING(float, minVol) = -60;
    SETTING(float, maxVol) = 10;
    float effectsVol = 0, musicVol = 0, scrollVal = 0, animationSpeedVal = 0;

    // These three take the value of their slider.
    Q_INVOKABLE void SetEffectsVolume();
    Q_INVOKABLE void SetMusicVolume();
    Q_INVOKABLE void SetScrollBarSensitivity();
    Q_INVOKABLE void ApplyScrollBarSensitivity();
    Q_INVOKABLE void SetAnimationSpeed(float value);
    /// A volume as a percentage.
    float GetRange(float value) const { return (value - minVol) * 100 / (maxVol - minVol); }

    bool emailVisibility() const;
    Q_INVOKABLE void ToggleEmailVisibility();
    void SetEmailVisibility();

    Q_INVOKABLE void Share();
    Q_INVOKABLE void ExitApplication();
    static void SetMenuReference();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;

private:
    float SetVolume(const Slider& slider, Label& label, const QString& parameter, const QString& key);
};
