/*
 * Sends the player's account choices to the server and takes over the settings that come back. A
 * choice usually runs from a Change method through Ask to a confirmation, which sends an OptInSend
 * as JSON. The flags and marks shown stay as they were until UpdateSettings applies the reply.
 * ApplyOptIn handles the two notification settings, while the spectator setting lives in
 * soCanSpectate.
 */
#include "net/account/OptInManager.h"

#include "engine/json/Json.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/settings/Settings.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/SOData.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"
#include "net/signin/ButtonManager_Login.h"

namespace {

/// Every request about a setting; each kind leaves out the keys it has no use for.
struct OptInSend {
    // The order of these fields matters: the designated initializers in the calls below must
    // follow it.
    bool profile = true;
    QString status = "changeSettings";
    QString os = DeviceInfo::GetOS();
    QString settings;
    // Empty optionals are the keys left out: a request for the security questions carries none of
    // these three, a security answer carries value and index.
    std::optional<QString> value = {};
    std::optional<QString> pushToken = {};
    std::optional<int> index = {};
};
// The names listed here are the JSON keys, so renaming a field changes the request.
BOOST_DESCRIBE_STRUCT(OptInSend, (), (profile, status, os, settings, value, pushToken, index))

struct SettingsData {
    ProfileSettings settings;
};
BOOST_DESCRIBE_STRUCT(SettingsData, (), (settings))

struct SecurityQuestionsData {
    QStringList questions;
};
BOOST_DESCRIBE_STRUCT(SecurityQuestionsData, (), (questions))

void Send(const OptInSend& request) {
    Network::Reference->Send(json::Write(request));
}

void SendChange(const QString& setting, const QString& value) {
    Send({.settings = setting, .value = value, .pushToken = "", .index = 0});
}

/// A value that is no number, an empty one above all, leaves the setting as it was.
void ApplyOptIn(const QString& value, bool& isOn, SceneObject* mark) {
    bool isNumber = false;
    const int number = value.toInt(&isNumber);
    if (!isNumber) return;
    // "1" turns the setting on, "0" turns it off, and "" has already returned with both the flag
    // and its mark untouched.
    isOn = number > 0;
    if (mark) mark->SetActive(isOn);
}

}  // namespace

void OptInManager::UpdateSettings(const QString& message) {
    // Has to run first, since it fills the emailString that is copied into the profile below.
    UpdateSettings(json::Read<SettingsData>(message).settings);
    // Or the player would be asked for an address again, until the next profile.
    Profile::Data().email = emailString;
    Menu::Reference->CloseModals();
}

void OptInManager::UpdateSettings(const ProfileSettings& settings) {
    // On the login screen the window is a refusal, such as "Servers Full:", which the profile follows at once.
    if (Menu::Reference->GetCurrentMenuState() != Strings::menu_Login) MessageWindow::Reference->CloseWindow();
    ApplyOptIn(settings.pushOptin, pushOptIn, pushToggle);
    ApplyOptIn(settings.emailOptin, emailOptIn, emailToggle);
    emailString = settings.email;
    Settings::Reference->SetEmailVisibility();
    // The new value must be in place before the toggle is updated, because CanSpectate reads it
    // from there.
    soCanSpectate->ChangeData(settings.canSpectate);
    UpdateCanSpectateToggle();
}

bool OptInManager::CanSpectate() const {
    return soCanSpectate->myData == 1;
}

void OptInManager::UpdateCanSpectateToggle() {
    if (spectatorToggle) spectatorToggle->SetActive(CanSpectate());
}

// `isOn` is the present state and sets the wording, so an active setting is asked about with "Opt
// Out?" and "STOP". The method runs only on a yes, on whatever Reference holds at that moment.
void OptInManager::Ask(bool isOn, const QString& activity, void (OptInManager::*onYes)()) {
    MessageWindow::Reference->DisplayMessageWithOptions(
        isOn ? "Opt Out?" : "Opt In?", QString("Do you want to %1 %2?").arg(isOn ? "STOP" : "START", activity),
        [onYes] { (*Reference.*onYes)(); }, MessageWindow::Dismiss, MessageAnswers::yesNo);
}

void OptInManager::ChangeEmailOptin() {
    Ask(emailOptIn, "receiving EMAIL notifications",
        emailOptIn ? &OptInManager::EmailOptOut : &OptInManager::EmailOptIn);
}

void OptInManager::ChangePushOptin() {
    Ask(pushOptIn, "receiving PUSH notifications", pushOptIn ? &OptInManager::PushOptOut : &OptInManager::PushOptIn);
}

void OptInManager::ChangeCanSpectateOptin() {
    // One method serves both directions here, as it works out the new value itself when the player
    // confirms.
    Ask(CanSpectate(), "allowing spectators to view your games", &OptInManager::ChangeCanSpectateConfirm);
}

void OptInManager::OpenChangeEmailMenu() {
    // Cleared so that an address typed earlier is not sent by ChangeEmailConfirm, which falls back
    // on this field.
    changeEmailText->SetText({});
    Menu::Reference->OpenModal("ChangeEmail");
}

// Sends the request and tidies the windows, but leaves emailOptIn and pushOptIn alone; they change
// when the server's settings arrive.
void OptInManager::Answer(const QString& setting, bool on) {
    SendChange(setting, on ? "1" : "0");
    Menu::Reference->modalStates->GoToNextStateInStack();
    MessageWindow::Reference->CloseWindow();
}

void OptInManager::ChangeCanSpectateConfirm() {
    // Sends the opposite of the current value: 1 becomes "0". Until soCanSpectate changes, a
    // second call sends the same value again.
    SendChange("canSpectate", CanSpectate() ? "0" : "1");
}

void OptInManager::ChangeEmailConfirm(const QString& address) {
    SendChange("email", address.isEmpty() ? changeEmailText->Text() : address);
}

void OptInManager::ConfirmTermsAndConditions() {
    // Written by hand because an OptInSend would add its profile, status, os and settings keys.
    Network::Reference->Send(R"({"updateTermsAndConditions":"true"})");
}

void OptInManager::GetSecurityQuestions() {
    Send({.settings = "securityQuestions"});
}

void OptInManager::SetSecurityQuestions(const QString& message) {
    if (securityQuestions) securityQuestions->SetOptions(json::Read<SecurityQuestionsData>(message).questions);
}

void OptInManager::SecurityOptIn(const QString& answer, int questionIndex) {
    // Runs for every answer, so a filled one also hides the error left by an earlier empty one. An
    // empty answer sends nothing.
    if (securityError) securityError->SetActive(answer.isEmpty());
    if (!answer.isEmpty()) Send({.settings = "security", .value = answer, .index = questionIndex});
}

void OptInManager::ResetRegisterToggle() {
    // The stored choice and the visible toggle are cleared together so that they agree. The login
    // screen's Reference must exist by then.
    registerOptIn = false;
    ButtonManager_Login::Reference->marketingOptInToggle->SetOn(false);
}
