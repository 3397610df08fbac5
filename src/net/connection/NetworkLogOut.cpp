// The hub's ways out: logging out, forgetting the credentials, and the hard reset.

#include "engine/core/Scenes.h"
#include "engine/json/Json.h"
#include "engine/storage/TokenStore.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/MusicController.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "lobby/friends/Friends.h"
#include "lobby/private/OnlineFriends.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "match/dispatch/MessageHandler.h"
#include "match/scene/GameScene.h"
#include "net/connection/Network.h"
#include "net/connection/SocketConnection.h"
#include "net/signin/Login.h"
#include "net/signin/UpdateUI_Login.h"

namespace {

// The game server gets logout as a JSON boolean, while LogOutOfMasterServer sends it as the text
// "true".
struct LogOutData {
    bool logout = true;
    bool forceLogout = false;
};
BOOST_DESCRIBE_STRUCT(LogOutData, (), (logout, forceLogout))

void ClearStoredCredentials() {
    TokenStore::Set({});
    Preferences::SetString("Username", {});
    Preferences::SetInt("RememberMe", 0);
}

}  // namespace

void Network::LogOutCheck() {
    // During a match the question is not asked at all, so this way of logging out is closed until
    // the match scene is gone.
    if (Scenes::IsLoaded(GameScene::kMatchScene)) return;
    MessageWindow::Reference->DisplayMessageWithOptions(
        "Log Out?", "Are you ready to log out?", [] { Reference->LogOut(true); }, [] { Reference->CancelLogOut(); },
        MessageAnswers::yesNo);
}

void Network::CancelLogOut() {
    MessageWindow::Reference->CloseWindow();
}

void Network::LogOut(bool clearLoginInfo) {
    LogLine("LogOut");
    // First, so that a farewell on a connection that is already down does not start a reconnect.
    Login::Reference->UpdateLoginStates(LoginStatesEnum::LoggedOut, true);
    if (Menu::Reference->GetCurrentMenuState() == Strings::menu_LostConnection) {
        // With the connection lost there is nobody to say goodbye to, so both sockets are closed
        // without a logout text.
        masterSocketConnection->DropSocket();
        gameSocketConnection->DropSocket();
    } else {
        LogOutOfGameServer();
        LogOutOfMasterServer();
    }
    // Fills the sign-in fields with the name and the stored token. They stay filled when
    // clearLoginInfo is false; otherwise ForgetCredentials empties them below.
    OpenLoginScreen();
    MessageWindow::Reference->CloseWindow();
    ResetMenuUI();
    UpdateUI_InviteFriends::Forget();
    if (OnlineFriends::Reference) OnlineFriends::Reference->friends.clear();

    if (clearLoginInfo) ForgetCredentials();
    // These two go in either case, even when the sign-in details are kept.
    email.clear();
    confirmPassword.clear();

    MusicController::Reference->StopGameMusic();
    MusicController::Reference->StopMenuMusic();
}

void Network::ForgetCredentials() {
    ClearStoredCredentials();
    usernameField->SetText({});
    passwordField->SetText({});
    // The copies in memory must go too, because SocketConnection signs in with this name and token
    // whenever it connects.
    token = username = password = {};
}

void Network::LogOutOfGameServer() {
    LogLine("LogOutOfGameServer");
    Login::Reference->UpdateLogOutStates(LogOutStatesEnum::TryLogOutGame);
    // The farewell has to go before the disconnect: once the status is Disconnecting, the
    // connection drops what it is given.
    SendToGameServer(json::Write(LogOutData{.forceLogout = mHandle->forceLogout}));
    // Only starts the disconnect. The logged-out state is reported later, when the socket says it
    // has disconnected.
    gameSocketConnection->TryToDisconnect();
}

void Network::LogOutOfMasterServer() {
    LogLine("LogOutOfMasterServer");
    Login::Reference->UpdateLogOutStates(LogOutStatesEnum::TryLogOutMaster);
    Send(BuildSendData({"logout"}, {"true"}));
    masterSocketConnection->TryToDisconnect();
}

void Network::OpenLoginScreen() {
    Menu::Reference->OpenMenu(Strings::menu_Login);
    PrepareLoginScreen();
}

void Network::PrepareLoginScreen() {
    UpdateUI_Login::Reference->ChangeState("signin");
    usernameField->SetText(username);
    // The password field shows the stored token in place of a typed password.
    passwordField->SetText(TokenStore::Get());
    for (const auto& field : {usernameField_Register, choosePasswordField, confirmPasswordField, emailField}) {
        field->SetText({});
    }
}

void Network::ResetMenuUI() {
    Friends::Reference->ResetUI();
    UpdateUI::Reference->ResetUI();
    errorText->SetText({});
}

void Network::ErrorLogOut() {
    TokenStore::Set({});
    passwordField->SetText({});
    password.clear();
    // The stored game server address and private match flag go as well, so a failed sign-in leaves
    // no way back into a match.
    reconnectInfo.Clear();
}

// Touches stored values only: the name, token and password in memory and the text in the fields
// stay, unlike in ForgetCredentials.
void Network::ClearPlayerPrefs() {
    ClearStoredCredentials();
    reconnectInfo.Clear();
}

void Network::Disconnect() {
    LogLine("Disconnect:");
    // Only the master connection is closed here; the game connection is left as it is.
    masterSocketConnection->TryToDisconnect();
}

void Network::UngracefulDC() {
    LogLine("switch UngracefulDC");
    Scenes::Load(GameScene::kMenuScene);
    Disconnect();
    OpenLoginScreen();
}

// Unlike UngracefulDC, this leaves both sockets alone and only changes the scene and the menu.
void Network::ForceDisconnect() {
    LogLine("switch ForceDisconnect");
    Scenes::Load(GameScene::kMenuScene);
    LogLine("<switch LogOut");
    OpenLoginScreen();
}
