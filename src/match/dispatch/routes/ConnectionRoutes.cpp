// Signing in, staying connected, and being sent away.

#include "engine/core/Scenes.h"
#include "foundation/log/Log.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "lobby/friends/Friends.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "match/dispatch/MessageHandler.h"
#include "match/dispatch/Routes.h"
#include "match/scene/GameScene.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"
#include "net/connection/SocketConnection.h"
#include "net/health/InternetChecker.h"
#include "net/signin/Login.h"

namespace {

// Serves two routes: OnMasterLogin reads succesfulLogin and testSocketClose, OnGoToLogin reads
// goToLogin. The false defaults make either handler hold back when its flag is not filled in.
struct LoginData {
    bool succesfulLogin = false;
    bool goToLogin = false;
    bool testSocketClose = false;
};
// Boost.Describe exposes just the members listed here, so a new field has to be added to this list
// as well as to the struct.
BOOST_DESCRIBE_STRUCT(LoginData, (), (succesfulLogin, goToLogin, testSocketClose))

struct ServerData {
    QString server;
};
BOOST_DESCRIBE_STRUCT(ServerData, (), (server))

struct LoginValidation {
    bool resumeGame = false;
};
BOOST_DESCRIBE_STRUCT(LoginValidation, (), (resumeGame))

struct ServerRefreshData {
    bool serverRefresh = false;
    QString message;
};
BOOST_DESCRIBE_STRUCT(ServerRefreshData, (), (serverRefresh, message))

struct ServersFull {
    bool serversFull = false;
};
BOOST_DESCRIBE_STRUCT(ServersFull, (), (serversFull))

void Completed(LoginStatesEnum step) {
    Login::Reference->UpdateLoginStates(step, true);
}

// First stage of signing in. It requests a game server, and OnServer then connects the game
// socket, whose login ends in OnGameLogin.
void OnMasterLogin(const LoginData& data) {
    // Cleared before the success test, so even a failed login lifts the block that OnForceLogout
    // puts on reconnecting.
    MessageHandler::Reference->forceLogout = false;
    if (!data.succesfulLogin) return;
    Network& network = *Network::Reference;
    Completed(LoginStatesEnum::LoggedInMaster);
    network.masterSocketConnection->OnLoggedInToServer();
    network.GetGameServer();
    Profile::Reference->GetProfile();
    Friends::Reference->WaitGetRequests();
    // The master server's flag sets both sockets, although the game socket has yet to log in.
    network.masterSocketConnection->useSocketClose = data.testSocketClose;
    network.gameSocketConnection->useSocketClose = data.testSocketClose;
}

void OnGameLogin() {
    MessageHandler::Reference->forceLogout = false;
    Completed(LoginStatesEnum::LoggedInGame);
    Network::Reference->gameSocketConnection->OnLoggedInToServer();
}

void OnServer(const ServerData& data) {
    Completed(LoginStatesEnum::HasGameServer);
    // During an invitation flow the server counts as found, but TryLogInGame is not marked and the
    // game socket stays unconnected.
    if (UpdateUI_InviteFriends::IsFlowRunning()) return;
    Completed(LoginStatesEnum::TryLogInGame);
    Network::Reference->gameSocketConnection->TryToConnect(data.server);
}

// Either value of resumeGame marks the game login as done; the flag itself is left for ResumeMatch
// to act on.
void OnResumeGame(const LoginValidation& data) {
    Completed(LoginStatesEnum::LoggedInGame);
    GameScene::Reference->ResumeMatch(data.resumeGame);
}

void OnGoToLogin(const LoginData& data) {
    if (data.goToLogin) Menu::Reference->OpenMenu(Strings::menu_Login);
}

void OnForceLogout() {
    // Raised before the logout, because a disconnectedFromGameServer message that follows would
    // otherwise make OnDisconnectedFromGame start a reconnect.
    MessageHandler::Reference->forceLogout = true;
    if (Scenes::IsLoaded(GameScene::kMatchScene)) GameScene::Reference->UnloadGameScene();
    Network::Reference->LogOut(false);
}

void OnServerRefresh(const ServerRefreshData& data) {
    if (!data.serverRefresh) return;
    const Ref<Menu> menu = Menu::Reference;
    // Modals are closed before the message is displayed, so this call cannot take the new message
    // down with the old ones.
    menu->CloseModals();
    // ExitGame sits in the callback rather than running here, so the splash menu still opens and
    // serverRefreshed is still set behind the message.
    MessageWindow::Reference->DisplayMessage("Server Refresh", data.message,
                                             [] { MessageHandler::Reference->ExitGame(); });
    menu->Object()->SetActive(true);
    menu->OpenMenu(Strings::menu_Splash);
    MessageHandler::Reference->serverRefreshed = true;
}

void OnServersFull(const ServersFull& data) {
    if (!data.serversFull) return;
    MessageWindow::Reference->DisplayMessage(
        "Servers Full:", "All servers are currently full. Please wait a few minutes and try again.");
    Menu::Reference->OpenMenu(Strings::menu_Login);
}

// A player at the login menu is left there; in any other menu state a lost connection is checked
// and restored.
void OnDisconnected() {
    if (Menu::Reference->GetCurrentMenuState() != Strings::menu_Login) InternetChecker::Reference->CheckAndReconnect();
}

// Adds two exceptions to OnDisconnected, a forced logout and a running invitation flow. The master
// route calls OnDisconnected directly and has neither.
void OnDisconnectedFromGame() {
    if (!MessageHandler::Reference->forceLogout && !UpdateUI_InviteFriends::IsFlowRunning()) OnDisconnected();
}

void OnRefreshGameState() {
    const Network& network = *Network::Reference;
    // One slow socket is enough to blame the connection. The choice affects just the title and
    // text; both versions refresh the game state through the same callback.
    const bool slow = network.masterSocketConnection->IsSlow() || network.gameSocketConnection->IsSlow();
    MessageWindow::Reference->DisplayMessage(
        slow ? "Low Connection Warning:" : "Oops! Desync Found",
        slow ? "Your connection speed may have caused a sync issue. Please check your connection and try again."
             : "Please press OK to sync game.",
        [] { MessageHandler::Reference->RefreshGameState(); });
}

// The ping rows share one method and tell the sockets apart by the tag they pass. alreadyLoggedIn
// is logged and changes nothing else here, and the last three keys have no handler.
const Routes kRoutes{
    {"succesfulLogin", Gate::None, To<OnMasterLogin>},
    {"succesfulLoginGame", Gate::None, To<OnGameLogin>},
    {"server", Gate::None, To<OnServer>},
    {"resumeGame", Gate::None, To<OnResumeGame>},
    {"goToLogin", Gate::None, To<OnGoToLogin>},
    {"forceLogout", Gate::None, To<OnForceLogout>},
    {"serverRefresh", Gate::None, To<OnServerRefresh>},
    {"serversFull", Gate::None, To<OnServersFull>},
    {"disconnectedFromGameServer", Gate::None, To<OnDisconnectedFromGame>},
    {"disconnectedFromMasterServer", Gate::None, To<OnDisconnected>},
    {"refreshGameState", Gate::None, To<OnRefreshGameState>},
    {"masterPingTest", Gate::None, [](auto&) { Network::Reference->ReceivePing("master"); }},
    {"gamePingTest", Gate::None, [](auto&) { Network::Reference->ReceivePing("game"); }},
    {"alreadyLoggedIn", Gate::None, [](auto&) { Log::SendToServer("RECEIVED MESSAGE alreadyLoggedIn", false); }},
    {"connectedToGameAndReady", Gate::None, nullptr},
    {"successfulLogout", Gate::None, nullptr},
    {"successfulLogoutGame", Gate::None, nullptr},
};

}  // namespace
