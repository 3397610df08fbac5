/*
 * Joins the program to its two servers, master and game. Incoming texts and socket errors wait in
 * queues that `OnFrame` empties, handing the texts to `mHandle` and the errors to
 * `HandleSocketException`. Outgoing texts go straight to their connection, except that spending
 * requests first have to pass `awaited`. Trouble on a connection is given to `InternetChecker`,
 * while `QuickReconnect` clears the screens and starts the sign-in again.
 */
#include "net/connection/Network.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/json/Writer.h"
#include "engine/platform/Logging.h"
#include "engine/platform/PhoneServices.h"
#include "engine/platform/Platform.h"
#include "engine/storage/TokenStore.h"
#include "engine/widgets/Toggle.h"
#include "foundation/log/Log.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "lobby/transition/StartGameTransition.h"
#include "match/dispatch/MessageHandler.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "net/account/Profile.h"
#include "net/connection/ProcessPackets.h"
#include "net/connection/SocketConnection.h"
#include "net/connection/WebRequests.h"
#include "net/health/InternetChecker.h"
#include "net/health/QuickReconnectSnapshot.h"
#include "net/signin/Login.h"
#include "net/startup/Version.h"

namespace {

/// A phone that was away for longer has probably lost its connections.
constexpr double kLongAbsenceSeconds = 10;
constexpr int kUnremarkableErrorCode = -2;

bool IsInGame() {
    return GameScene::Reference && GameScene::Reference->inGame;
}

// The kind of device is tested as well as the system's name, so a desktop that reports "ios" or
// "android" does not count as a phone.
bool IsPhone() {
    const QString os = DeviceInfo::GetOS();
    return Platform::Device() != DeviceKind::Desktop && (os == "ios" || os == "android");
}

}  // namespace

void Network::OnCreated() {
    Reference = this;
    // The toggle takes its position from the screen here, and `ToggleFullScreen` sets it again
    // after each change.
    if (fullScreen) fullScreen->SetOn(Screen::IsFullScreen());
    masterServer = Platform::Address().master;
    token = TokenStore::Get();
    username = Preferences::GetString("Username");
}

void Network::OnStarted() {
    PhoneServices::Current().social->ActivateApp();
}

void Network::OnFrame() {
    // While the message window is open, Escape is its own.
    if (Input::KeyDown(Qt::Key_Escape) && !MessageWindow::Reference->windowOpen) ToggleFullScreen();
    // Each queue is emptied before its entries are handled, so what a handler adds to that same
    // queue waits for the next frame instead of changing the list being walked.
    for (const QString& text : std::exchange(messageQueue, {})) mHandle->ProcessMessage(text);
    for (const QString& text : std::exchange(messageQueueGame, {})) mHandle->ProcessMessageGame(text);
    for (const SocketErrorData& error : std::exchange(errorQueue, {})) HandleSocketException(error);
    awaited.LetGoOfOldWaits();
    if (Platform::IsDebugBuild() && !Input::IsTyping()) HandleDeveloperKeys();
}

void Network::ToggleFullScreen() {
    const bool full = !Screen::IsFullScreen();
    Screen::SetResolution(Screen::WindowSize(), full);
    if (fullScreen) fullScreen->SetOn(full);
}

void Network::HandleDeveloperKeys() {
    // This switch has to come before the test below, or nothing here could unlock the other keys.
    if (Input::KeyUp(Qt::Key_U) && Input::KeyHeld(Qt::Key_Shift)) DebugsUnlocked = !DebugsUnlocked;
    if (!DebugsUnlocked) return;
    if (Input::KeyUp(Qt::Key_D)) gameSocketConnection->TryToDisconnect();
    if (Input::KeyUp(Qt::Key_M)) {
        LogLine("Force Disconnect From MASTER");
        Disconnect();
    }
    if (Input::KeyUp(Qt::Key_G)) LogLine("Force Disconnect From GAME");
    if (Input::KeyUp(Qt::Key_Space)) LogLine("Press Key Spacebar");
}

// On a phone, losing focus stamps the time and gaining it measures the absence: away from second
// 1000 to 1011 is 11, above the limit of 10, so the connection of a signed-in player is checked. A
// tutorial game returns before any of this, and `focusTime` stays as it was.
void Network::OnFocusChanged(bool hasFocus) {
    LogLine(hasFocus ? "Focus gained" : "Focus lost");
    if (IsInGame() && GameState::Reference && GameState::Reference->isTutorialGame) return LogLine("is tutorial game");
    if (IsPhone() && Version::Reference->reconnectOnFocus) {
        if (hasFocus) {
            const double away = Clock::UtcNow() - focusTime;
            LogLine(QString("Seconds away: %1").arg(qint64(away)));
            if (away > kLongAbsenceSeconds && Login::Reference->IsConnected()) {
                InternetChecker::Reference->CheckAndReconnect();
            }
        } else {
            focusTime = Clock::UtcNow();
            UpdateUI_InviteFriends::EndFlow();
            InternetChecker::Reference->SetInternetConnectionType();
        }
    }
    if (!hasFocus) PhoneServices::Current().social->ActivateApp();
}

// The logout must be handed over before the disconnect, which takes away the connection that
// carries it.
void Network::OnQuit() {
    Send(BuildSendData({"logout"}, {"true"}));
    Disconnect();
}

void Network::Send(const QString& text) {
    masterSocketConnection->TryToSend(text);
}

void Network::SendToGameServer(const QString& text) {
    gameSocketConnection->TryToSend(text);
}

// Drops the text once the game is over, in a tutorial, or for a spectator. Without a `GameState`
// there is nothing to test, and the text goes out.
void Network::SendToGameServerCheck(const QString& text) {
    if (const Ref<GameState> match = GameState::Reference) {
        if (IsInGame() && match->gameOver) return LogLine("Trying To send something when the game is over = " + text);
        if (IsInGame() && match->isTutorialGame) return LogLine("trying to send during tutorial");
        if (match->gameStateData.isSpectator) return;
    }
    SendToGameServer(text);
}

// The order matters. A wait of the same kind stops the request before anything is sent, and a new
// wait is recorded only after the send has succeeded, so a failed send leaves the next tap free to
// try again. The result tells the caller whether the text was sent.
bool Network::SendOnce(const SpendingRequest& request, const QString& text) {
    if (!awaited.MayAsk(request.kind) || !masterSocketConnection->TryToSend(text)) return false;
    awaited.Asked(request, false);
    return true;
}

// Works as `SendOnce` does, but marks the wait as the game server's, so that losing the master
// connection does not end it.
bool Network::SendToGameServerOnce(const SpendingRequest& request, const QString& text) {
    if (!awaited.MayAsk(request.kind) || !gameSocketConnection->TryToSend(text)) return false;
    awaited.Asked(request, true);
    return true;
}

// Names and values pair up by position, so `values` must be at least as long as `names`. Every
// value goes out as text: the name "logout" with the value "true" gives `{"logout": "true"}`.
QString Network::BuildSendData(const List<QString>& names, const List<QString>& values) {
    QStringList pairs;
    for (int i = 0; i < names.size(); ++i) pairs << json::Quote(names[i]) + ": " + json::Quote(values[i]);
    return '{' + pairs.join(", ") + '}';
}

QString Network::GetUserName() const {
    return Profile::Data().displayname;
}

List<QString>& Network::QueueOf(const SocketConnection& connection) {
    return connection.IsMaster() ? messageQueue : messageQueueGame;
}

// Only logs and stores the error; `OnFrame` handles it after the waiting messages.
void Network::AddToErrorQueue(const SocketErrorData& error) {
    LogLine(QString("Error Queue: %1").arg(error.errorCode));
    errorQueue.push_back(error);
}

// Both remains of the old stream must go: the texts not yet handled and what the packet processor
// still holds. Either one would otherwise mix with what a new connection brings.
void Network::ForgetStream(const SocketConnection& connection) {
    QueueOf(connection).clear();
    (connection.IsMaster() ? mHandle->processPackets : mHandle->processPacketsGame)->Reset();
}

// A code in `socketErrorCodes` is kept for the reconnect snapshot and may start a reconnect,
// though not after a forced logout. Other codes are only logged. Once `serverRefreshed` is set, no
// error leads any further than the first log line.
void Network::HandleSocketException(const SocketErrorData& error) {
    LogLine(QString("SOCKET EXCEPTION: %1 : %2").arg(error.socketName).arg(error.errorCode));
    if (mHandle->serverRefreshed) return;
    if (socketErrorCodes.Contains(error.errorCode)) {
        if (QuickReconnectSnapshot::Reference) QuickReconnectSnapshot::Reference->socketErrorInfo = error;
        if (!mHandle->forceLogout) LogInAfterSocketException();
    } else if (error.errorCode != kUnremarkableErrorCode) {
        LogLine(QString("HandleSocketException: %1").arg(error.errorCode));
    }
}

// `loggingBackIn` keeps further errors from starting another check while a sign-in is already
// being restored. A login that is neither connected nor waiting for its servers is left alone.
void Network::LogInAfterSocketException() {
    const Ref<Login> login = Login::Reference;
    // A sign-in that waits for its connections would wait for ever on one that failed.
    if (login && !login->loggingBackIn && (login->IsConnected() || login->AwaitsServers())) {
        InternetChecker::Reference->CheckAndReconnect();
    }
}

// The ping is credited to the connection it came on. If the lost-connection menu is open, the ping
// shows that a server still reaches the player, so a reconnect is tried.
void Network::ReceivePing(const QString& serverType) {
    if (testPing) return;
    (serverType == "master" ? masterSocketConnection : gameSocketConnection)->ReceivedPing();
    if (Menu::Reference->GetCurrentMenuState() != Strings::menu_LostConnection) return;
    reconnectErrorCode += "n0";
    QuickReconnectSnapshot::Note("Network.ReceivePing");
    InternetChecker::Reference->CheckAndReconnect();
}

void Network::CheckConnection() {
    // The marks add up in order: starting from an empty code, this check and then a ping on the
    // lost-connection menu give "n2n0". `ResetForReconnect` clears them.
    reconnectErrorCode += "n2";
    QuickReconnectSnapshot::Note("Network.CheckConnection");
    InternetChecker::Reference->CheckAndReconnect();
}

// When no sign-in is complete, this goes on only if `TakeRetry` allows it; otherwise
// `InternetChecker` is told whether a request is out, and nothing is reset.
void Network::QuickReconnect() {
    if (!Login::Reference->IsConnected()) {
        LogLine("Already Trying to Reconnect");
        // A sign-in past its request waits for answers on its connections, which the trouble that led here may have
        // lost: nothing would ever come. It starts again, now or in a moment. Any other waits for its own reply, or
        // for its give-up.
        Login& login = *Login::Reference;
        if (!login.TakeRetry()) return InternetChecker::Reference->UncoverSignIn(login.IsRequestOut());
        LogLine("QuickReconnect: signing in again");
    }
    Login::Reference->UpdateLoginStates(LoginStatesEnum::Reconnecting, true);
    // Also in the tutorial: messages held for a combined play that never came would hold back the sign-in's answers.
    mHandle->StopReordering();
    // A tutorial keeps its screens while the sign-in runs.
    if (!InternetChecker::Reference->PlayingTutorial()) {
        try {
            ResetForReconnect();
        } catch (const std::exception& error) {
            // The failure is reported and goes no further, since leaving here would skip
            // `TryLogin` below and the state would stay at `Reconnecting` with no sign-in under
            // way.
            const QString failure = QString("QuickReconnect: ") + error.what();
            ReportError(failure);
            Log::SendToServer(failure, false);
        }
    }
    Login::Reference->TryLogin();
}

// Puts away what the broken session left on the screen before the new sign-in starts. The scene,
// the match and the transition may not exist, so each is tested first.
void Network::ResetForReconnect() {
    Menu::Reference->CloseModals();
    if (GameScene::Reference) GameScene::Reference->resumeGame = false;
    if (const Ref<GameState> match = GameState::Reference) {
        match->loadingState = false;
        match->loadingCanvas->SetActive(false);
    }
    Menu::Reference->OpenMenu(Strings::menu_Reconnecting);
    reconnectErrorCode.clear();
    // A seat in a lobby does not outlast its connection.
    UpdateUI_InviteFriends::Forget();
    if (StartGameTransition::Reference) StartGameTransition::Reference->Destroy();
}

// A known game server is used again only when the match is not private. For a private one the
// address is blanked first, so that the next test goes to `GetGameServer`.
void Network::ConnectAndStartGame() {
    if (reconnectInfo.PrivateMatch()) reconnectInfo.SetGameServer({});
    if (reconnectInfo.GameServer().isEmpty()) return GetGameServer();
    gameSocketConnection->TryToConnect(reconnectInfo.GameServer());
}

void Network::ExitGame() {
    Platform::Quit();
}

void Network::AppendURLEncoded(QString& body, const QString& name, const QString& value) {
    AppendFormField(body, name, value);
}

// True only for the three codes listed. Another failure, such as 503, gives false, so false does
// not mean that the request succeeded.
bool Network::CheckForError(const HttpReply& reply) {
    static const QHash<int, QString> kKnownErrors = {{500, "Error: 500 Internal Server Error"},
                                                     {408, "The server can't be reached at this time."},
                                                     {404, "Error: 404 Resource Not Found"}};
    if (!kKnownErrors.contains(reply.code)) return false;
    LogLine(kKnownErrors[reply.code]);
    return true;
}

// The text passes through `MaskSecrets` before it goes into the form. The callback holds its own
// copy of `url`, because the reply can come after this method has returned and its locals are
// gone.
void Network::SendDebugInfo(const QString& debugText) {
    const QString url = masterServer + "/Debug";
    const QString form =
        FormOf({{"userName", username}, {"data", MaskSecrets(debugText)}, {"deviceInfo", Platform::OperatingSystem()}});
    const auto done = [url](const HttpReply& reply) {
        if (!reply.Ok()) ReportWebFailure(url, "Network.SendDebugInfo", reply);
    };
    Http::PostForm(url, form, this, done, kPatientReplyMs);
}
