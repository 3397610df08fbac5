#pragma once

#include "engine/core/Component.h"

class Dropdown;
class InputField;
class Label;
class SOData;
class Toggle;
struct ProfileSettings;

/// The account's settings: e-mail address, notifications, spectators, the security question and the terms.
/// A change is only a request; what is shown follows the server's answer.
class OptInManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<OptInManager> Reference;

    // The settings screen: the address, and a mark for each setting that is on.
    OPTIONAL_LINK(Label, emailText);
    OPTIONAL_LINK(SceneObject, emailToggle);
    OPTIONAL_LINK(SceneObject, pushToggle);
    OPTIONAL_LINK(SceneObject, spectatorToggle);
    /// 1 while others may watch this player's matches.
    LINK(SOData, soCanSpectate);
    LINK(InputField, changeEmailText);
    OPTIONAL_LINK(Dropdown, securityQuestions);
    OPTIONAL_LINK(SceneObject, securityError);

    QString emailString;
    bool emailOptIn = false;
    bool pushOptIn = false;
    /// The choice that goes with a registration.
    bool registerOptIn = false;

    /// Handles the message "settings".
    void UpdateSettings(const QString& message);
    void UpdateSettings(const ProfileSettings& settings);
    void UpdateCanSpectateToggle();

    // These ask the player first.
    Q_INVOKABLE void ChangeEmailOptin();
    Q_INVOKABLE void ChangePushOptin();
    Q_INVOKABLE void ChangeCanSpectateOptin();
    Q_INVOKABLE void OpenChangeEmailMenu();

    Q_INVOKABLE void EmailOptIn() { Answer("emailOptin", true); }
    Q_INVOKABLE void EmailOptOut() { Answer("emailOptin", false); }
    Q_INVOKABLE void PushOptIn() { Answer("pushOptin", true); }
    Q_INVOKABLE void PushOptOut() { Answer("pushOptin", false); }
    Q_INVOKABLE void ChangeCanSpectateConfirm();
    /// Without an address, takes the one typed into `changeEmailText`.
    Q_INVOKABLE void ChangeEmailConfirm(const QString& address);
    Q_INVOKABLE void ConfirmTermsAndConditions();

    Q_INVOKABLE void GetSecurityQuestions();
    void SetSecurityQuestions(const QString& message);
    void SecurityOptIn(const QString& answer, int questionIndex);

    Q_INVOKABLE void ToggleRegisterOptIn(bool on) { registerOptIn = on; }
    void ResetRegisterToggle();

private:
    void OnCreated() override { Reference = this; }
    void Answer(const QString& setting, bool on);
    void Ask(bool isOn, const QString& activity, void (OptInManager::*onYes)());
    bool CanSpectate() const;
};
