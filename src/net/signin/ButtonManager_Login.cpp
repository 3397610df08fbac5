/*
 * Connects the login screen's buttons and toggle to handlers that pass the work on to Login,
 * UpdateUI_Login, OptInManager or the platform's browser. OnStarted attaches them once; the
 * handlers keep no state of their own and can also be invoked from QML.
 */
#include "net/signin/ButtonManager_Login.h"

#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Toggle.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "net/account/OptInManager.h"
#include "net/connection/Network.h"
#include "net/signin/Login.h"
#include "net/signin/UpdateUI_Login.h"

void ButtonManager_Login::OnStarted() {
    signInButton->onClick.AddListener(this, &ButtonManager_Login::SignIn);
    forgotPasswordButton->onClick.AddListener(this, &ButtonManager_Login::ForgotPassword);
    // Needs a lambda because ChangeState wants a state name, which a click does not supply.
    registerStateButton->onClick.AddListener(this, [this] { ChangeState("register"); });
    registerButton->onClick.AddListener(this, &ButtonManager_Login::Register);
    marketingOptInToggle->onValueChanged.AddListener(this, &ButtonManager_Login::MarketingOptIn);
    termsOfServiceButton->onClick.AddListener(this, &ButtonManager_Login::OpenUrlTermsOfService);
    privacyPolicyButton->onClick.AddListener(this, &ButtonManager_Login::OpenUrlPrivacyPolicy);
}

void ButtonManager_Login::ChangeState(const QString& state) {
    UpdateUI_Login::Reference->ChangeState(state);
}

void ButtonManager_Login::SignIn() {
    // The waiting screen opens first, because StartLogin goes back to the login screen when it
    // refuses the input. In the other order the waiting screen would replace the login screen
    // after a refusal.
    Menu::Reference->OpenMenu(Strings::menu_Reconnecting);
    Login::Reference->StartLogin(true);
}

void ButtonManager_Login::Register() {
    // Opened before the call for the same reason: CreateAccount may refuse at once.
    Menu::Reference->OpenMenu(Strings::menu_Reconnecting);
    Login::Reference->CreateAccount();
}

void ButtonManager_Login::ForgotPassword() {
    // CheckUsernameRecovery reads this same field and sends it as it stands, so an empty name is
    // stopped here, before a request goes out.
    if (Network::Reference->usernameField->Text().isEmpty()) {
        return MessageWindow::Reference->DisplayMessage("Enter Username:", "Please enter your Username and try again.");
    }
    Login::Reference->CheckUsernameRecovery();
}

void ButtonManager_Login::MarketingOptIn(bool value) {
    // AuthForm takes the choice from OptInManager when a new account is registered.
    OptInManager::Reference->ToggleRegisterOptIn(value);
}

void ButtonManager_Login::OpenUrlTermsOfService() {
    Platform::OpenLink(Platform::Address().website + "/terms-of-service/");
}

void ButtonManager_Login::OpenUrlPrivacyPolicy() {
    Platform::OpenLink(Platform::Address().website + "/privacy/");
}
