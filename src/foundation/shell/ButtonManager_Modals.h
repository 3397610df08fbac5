#pragma once

#include "engine/core/Component.h"

class Button;
class Label;
class Dropdown;
class InputField;

/// Binds the buttons of the small modals to the features that own their requests.
/// A modal hands its controls over with `linkedTo`.
class ButtonManager_Modals : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_Modals> Reference;

    LINK(Button, emailOptInButton);
    LINK(Button, emailOptOutButton);
    LINK(Button, acceptTermsButton);
    LINK(Button, declineTermsButton);

    LINK(Dropdown, secuirityOptinDropdown);
    LINK(InputField, secuirityOptinField);
    LINK(Button, securityOptInButton);
    LINK(Button, denySecurityOptInButton);

    LINK(InputField, addEmailInputField);
    LINK(InputField, addEmailInputFieldConfirm);
    LINK(Button, confirmAddEmailButton);
    LINK(Button, denyAddEmailButton);
    LINK(Button, dontShowAgainButton);
    /// The chat's report binds this.
    LINK(Button, submitReportPlayer);
    LINK(Button, confirmContinueButton);
    LINK(Button, declineContinueButton);
    /// The modal of the Squire Muster expansion, which the piecemeal store fills.
    OPTIONAL_LINK(Button, squireMusterPurchaseButton);
    OPTIONAL_LINK(Label, SquireMusterGoldCostText);
    OPTIONAL_LINK(SceneObject, squireMusterOwnedIcon);

    void EmailOptIn();
    void EmailOptOut();
    void AcceptTerms();
    /// Logs out, keeping the credentials. Does nothing during a match.
    void DeclineTerms();

    void ConfirmSecurityOptin();
    void DenySecurityOptin();

    void ConfirmAddEmail();
    void DenyAddEmail();
    void AcceptContinue();
    void DeclineContinue();

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};
