/*
 * Declares the component that links the login screen's controls to their handlers.
 */
#pragma once

#include "engine/core/Component.h"

class Button;
class Toggle;

/// Binds the login screen's controls to the sign-in.
class ButtonManager_Login : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    // Set on creation; an instance created later takes its place.
    static inline Ref<ButtonManager_Login> Reference;

    LINK(Button, signInButton);
    LINK(Button, forgotPasswordButton);
    LINK(Button, registerStateButton);
    LINK(Button, registerButton);
    LINK(Toggle, marketingOptInToggle);
    LINK(Button, termsOfServiceButton);
    LINK(Button, privacyPolicyButton);

    // `state` is a state name handed on to UpdateUI_Login, such as "register".
    Q_INVOKABLE void ChangeState(const QString& state);
    Q_INVOKABLE void SignIn();
    Q_INVOKABLE void Register();
    Q_INVOKABLE void ForgotPassword();
    // Receives the toggle's new value with each change.
    Q_INVOKABLE void MarketingOptIn(bool value);
    Q_INVOKABLE void OpenUrlTermsOfService();
    Q_INVOKABLE void OpenUrlPrivacyPolicy();

private:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};
