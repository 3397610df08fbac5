/*
 * Declares the controls of a settings screen and the handlers they call. The sliders are connected
 * on creation and the other controls at the start, so the sliders work earlier than the rest.
 */
#pragma once

#include "engine/core/Component.h"

class Button;
class Dropdown;
class Slider;
class Toggle;

/// Binds the controls of the settings screen.
class ButtonManager_Settings : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    // The four sliders are used without a null check on creation, and so is the dropdown, so a
    // scene must link them.
    LINK(Slider, scrollSensitivitySlider);
    LINK(Slider, musicSlider);
    LINK(Slider, soundEffectsSlider);
    LINK(Slider, gameAnimationSpeedSlider);
    LINK(Dropdown, resolutionDropDown);
    LINK(Toggle, fullScreenToggle);

    // Named toggles, but these two are buttons: they report clicks and carry no value to their
    // handlers.
    LINK(Button, pushNotificationsToggle);
    LINK(Button, emailOptInToggle);
    LINK(Button, canSpectateButton);
    LINK(Button, showEmailButton);
    LINK(Button, changeEmail);
    // QML property names start with a small letter, so the second name serves there and the first
    // in C++.
    LINK_AS(Button, LogOutButton, logOutButton);
    LINK(Button, exitGameButton);

    LINK(Button, creditsButton);
    LINK(Button, tutorialsButton);
    LINK(Button, ruleBookButton);
    LINK(Button, termsOfServiceButton);
    LINK(Button, privacyPolicyButton);
    LINK(Button, shareButton);
    LINK(Button, followTwitterButton);
    LINK(Button, followDiscordButton);
    LINK(Button, followFacebookButton);
    LINK(Button, followTwitchButton);
    LINK(Button, followYoutubeButton);
    LINK(Button, followWebsiteButton);

    // Bound to no control here, and invokable so that QML can call it.
    Q_INVOKABLE void OpenKeyWordsModal();

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    void AnimationSpeed(float value);
    void ChangeResolution(int index);
    void FullScreenToggle(bool on);
    void ExitGame();
    void ScrollSensitivity();
    void MusicVolume();
    void SoundEffectsVolume();
    void PushOptInToggle();
    void EmailOptInToggle();
    void CanSpectateToggle();
    void ToggleEmailVisibility();
    void ChangeEmail();
    void LogOut();
    void ConfirmExitGame();
    void OpenCreditsModal();
    void OpenTutorialModal();
    void OpenUrlRuleBook();
    void OpenUrlTermsOfService();
    void OpenUrlPrivacyPolicy();
    void OpenShareMenu();
    void OpenUrlTwitter();
    void OpenUrlDiscord();
    void OpenUrlFacebook();
    void OpenUrlTwitch();
    void OpenUrlYoutube();
    void OpenUrlWebsite();
};
