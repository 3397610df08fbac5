/*
 * Takes a sign-in from the typed or stored credentials to the dialling of the master socket, and
 * keeps its progress as a set of step bits. StartLogin and CreateAccount fill Network's fields and
 * end in TryLogin, which posts them. The reply goes to OnAuthFailure, ShowRefusal or AcceptSignIn,
 * and the last of these dials. OnFrame is the clock behind it: it carries out postponed retries
 * and, after more than 35 seconds on the waiting screens, gives up through
 * ThereWasAProblemConnecting, which clears the shared flags for a new attempt.
 */
#include "net/signin/Login.h"

#include <QMetaEnum>

#include "engine/core/Scenes.h"
#include "engine/json/Json.h"
#include "engine/picture/Picture.h"
#include "engine/platform/Platform.h"
#include "engine/storage/TokenStore.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "match/dispatch/MessageHandler.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "net/account/OptInManager.h"
#include "net/connection/Network.h"
#include "net/connection/SocketConnection.h"
#include "net/connection/WebRequests.h"
#include "net/health/InternetChecker.h"
#include "net/signin/SignInReplies.h"
#include "net/signin/UpdateUI_Login.h"

namespace {

constexpr float kGiveUpSeconds = 35;
// The check's bar reaches its full value after 20 seconds, 15 before the give-up.
constexpr float kCheckBarSeconds = 20;
/// A sign-in that meets trouble starts again at most this often; trouble that comes sooner is answered then.
constexpr double kRetryAfterSeconds = 3;
/// Every step but LoggedOut, Reconnecting and None.
constexpr float kStepsOfASignIn = 12;

// Indexed by the numeric value of DeviceInfo's platform, so the order has to match that enum.
const List<QString> kPlatformNames = {"ios", "android", "windows", "none"};

struct LoginResponse {
    QString token;
};
BOOST_DESCRIBE_STRUCT(LoginResponse, (), (token))

void Show(const QString& title, const QString& message) {
    MessageWindow::Reference->DisplayMessage(title, message);
}

void BackToLogin(const QString& title, const QString& message) {
    Show(title, message);
    Menu::Reference->OpenMenu(Strings::menu_Login);
}

QString FlagText(bool flag) {
    return flag ? "True" : "False";
}

// Both kinds of form share the first four fields. A sign-in adds the stored token, while a
// registration adds the email and the opt-in. The platform must have been set before, as it picks
// the name sent as "os".
QString AuthForm(const Network& network) {
    const QString os = kPlatformNames[int(DeviceInfo::Reference->platform)];
    QString form = FormOf({{"newAccount", FlagText(network.newAccount)},
                           {"useToken", FlagText(network.useToken)},
                           {"username", network.username},
                           {"password", network.password}});
    if (!network.newAccount) return form + '&' + FormOf({{"token", TokenStore::Get()}, {"os", os}});
    const QString optIn = FlagText(OptInManager::Reference->registerOptIn);
    return form + '&' + FormOf({{"email", network.email}, {"os", os}, {"emailOptin", optIn}});
}

/// Tells the player if the reply is a refusal, and says whether it was. Replies are known by words anywhere in them.
bool ShowRefusal(const QString& reply) {
    const auto status = json::TryRead<VersionCheckData>(reply);
    // The fallback to a default JSONError lets the branches below read their fields even when the
    // reply does not parse.
    const auto refusal = json::TryRead<JSONError>(reply).value_or(JSONError());
    const Ref<Label> errorText = Network::Reference->errorText;
    // Needs the word, a readable reply and a false status, so a reply with a true status goes on
    // to the other tests. The order decides between words: a reply with both "error" and "banned"
    // is handled as an error.
    if (reply.contains("serverStatus") && status && !status->serverStatus) {
        Menu::Reference->OpenMenu(Strings::menu_Update);
        Show("Server:", status->message);
        Menu::Reference->modalStates->CloseCurrent();
    } else if (reply.contains("error")) {
        errorText->SetText(refusal.error);
        UpdateUI_Login::Reference->RefuseRegistration("Error:", refusal.error);
    } else if (reply.contains("lockedOut")) {
        BackToLogin("Locked Out:",
                    QString("You have been locked out of the game for %1 seconds").arg(refusal.lockedOutLeft));
    } else if (reply.contains("banned")) {
        BackToLogin("Banned:",
                    QString("You have been banned from the game for %1 seconds").arg(refusal.bannedTimeLeft));
    } else if (reply.contains("invalid")) {
        errorText->SetText("Invalid username or password. Please try again.");
        Show("Sign in Error:", errorText->Text());
        // During a match the message is shown but the match stays on screen; the login screen
        // opens only outside it.
        if (!Scenes::IsLoaded(GameScene::kMatchScene)) {
            Menu::Reference->OpenMenu(Strings::menu_Login);
        } else {
            LogLine(reply.contains("invalidToken") ? "invalidToken GAME" : "invalid GAME");
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace

void Login::UpdateLoginStates(Step state, bool completed) {
    LogLine(QString("LOGIN: ") + QMetaEnum::fromType<Step>().valueToKey(int(state)));
    // These two steps begin a new count, so the bits of the previous sign-in are wiped before the
    // new one is set.
    if (state == Step::Reconnecting || state == Step::LoggedOut) loginStates.reset();
    loginStates[size_t(state)] = completed;
    // The bar follows the number of set bits: three of them give 3 / 12 = 0.25. A step reported
    // with `completed` false clears its bit and lowers the bar.
    reconnectingProgressBar->SetFill(loginStates.count() / kStepsOfASignIn);
}

// Besides noting the log-out, withdraws the matching sign-in step, so that IsConnected turns false
// as soon as either server is left.
void Login::UpdateLogOutStates(LogOutStatesEnum state) {
    logOutStates.set(size_t(state));
    if (state == LogOutStatesEnum::LoggedOutMaster) UpdateLoginStates(Step::LoggedInMaster, false);
    if (state == LogOutStatesEnum::LoggedOutGame) UpdateLoginStates(Step::LoggedInGame, false);
}

// More than a query: when both servers are logged in, it also clears the Reconnecting bit. The
// progress bar shows that at the next UpdateLoginStates.
bool Login::IsConnected() {
    if (!IsCompleted(Step::LoggedInMaster) || !IsCompleted(Step::LoggedInGame)) return false;
    loginStates.reset(size_t(Step::Reconnecting));
    return true;
}

// The step bits record what was reached, not whether it still holds, so the sockets themselves are
// asked as well.
bool Login::CameThrough() {
    const Network& network = *Network::Reference;
    const bool linesOpen = network.masterSocketConnection->IsOpen() && network.gameSocketConnection->IsOpen();
    return IsConnected() && IsCompleted(Step::HasProfile) && linesOpen;
}

// True tells the caller to start again now. False within the first three seconds leaves a note for
// OnFrame: with an attempt begun at 10.0, trouble at 11.5 is answered at 13.0, while trouble at
// 13.0 or later gets true at once. Without a sign-in that awaits the servers, nothing is noted.
bool Login::TakeRetry() {
    if (!AwaitsServers()) return false;
    if (Clock::Time() - attemptBegan >= kRetryAfterSeconds) return true;
    retryWanted = true;
    return false;
}

void Login::ResetProgress() {
    checkConnectionProgressBar->SetFill(0);
    reconnectingProgressBar->SetFill(0);
    // A sign-in under way keeps its waiting time, so repeated checks cannot put off the give-up.
    if (!IsSigningIn()) reconnectingTimer = 0;
}

void Login::OnFrame() {
    // Stands before the screen test below, which returns early, so a postponed retry runs whatever
    // screen is open.
    if (retryWanted && Clock::Time() - attemptBegan >= kRetryAfterSeconds) {
        retryWanted = false;
        // The trouble was real even if word of a sign-in has come since: a broken connection stays broken. But a
        // sign-in that has come all the way through, on two lines that are still open, has outlived it: the trouble
        // was that of a line it has since dialled anew, such as a request sent down a line just before its loss was
        // seen, and starting again would only tear down the table that has just been rebuilt.
        if (!CameThrough()) Network::Reference->QuickReconnect();
    }
    const QString screen = Menu::Reference->GetCurrentMenuState();
    const bool checking = screen == Strings::menu_CheckConnection;
    // A tutorial plays on without the servers, over whatever screen a lost connection left behind it.
    const bool inTutorial = GameState::Reference && GameState::Reference->isTutorialGame;
    // Only time spent on the two waiting screens counts; a single frame on another screen starts
    // it again from zero.
    if ((!checking && screen != Strings::menu_Reconnecting) || inTutorial) {
        reconnectingTimer = 0;
        return;
    }
    // One timer serves both screens, so passing straight from the check to the sign-in does not by
    // itself restart the 35 seconds.
    reconnectingTimer += Clock::FrameTime();
    if (checking) checkConnectionProgressBar->SetFill(reconnectingTimer / kCheckBarSeconds);
    // The call opens the login screen and zeroes the timer, so one long wait leads to one warning.
    if (reconnectingTimer > kGiveUpSeconds) ThereWasAProblemConnecting();
}

void Login::ThereWasAProblemConnecting() {
    if (Scenes::IsLoaded(GameScene::kMatchScene)) GameScene::Reference->UnloadGameScene();
    Menu::Reference->OpenMenu(Strings::menu_Login);
    Show("Low Connection Warning:", "Please check your internet connection and try again.");
    // LoggedOut wipes the other step bits, so progress made before the failure does not count for
    // the next sign-in.
    UpdateLoginStates(Step::LoggedOut, true);
    MessageHandler::Reference->serverRefreshed = false;
    reconnectingTimer = 0;
    // Without this, a give-up during an unanswered request would leave TryLogin blocked.
    tryingToLogIn = false;
    retryWanted = false;
    // This is the context object that TryLogin gave to its request; the next TryLogin makes a new
    // one.
    attempt.reset();
}

// `userLogin` decides whether a refusal shows a message; the login screen opens either way.
void Login::StartLogin(bool userLogin) {
    Network& network = *Network::Reference;
    const QString name = network.usernameField->Text();
    const QString password = network.passwordField->Text();
    const auto refuse = [userLogin](const QString& reason) {
        if (userLogin) Show("Sign In Error:", reason);
        Menu::Reference->OpenMenu(Strings::menu_Login);
    };

    // Three cases follow. Two empty fields are refused, and so is one empty field when Network
    // holds neither token nor username; both leave the stored values alone. One empty field with
    // something remembered passes this test, replaces the stored values and is refused further
    // down with a log-out.
    const bool incomplete = name.isEmpty() || password.isEmpty();
    const bool nothingRemembered = network.token.isEmpty() && network.username.isEmpty();
    if ((name.isEmpty() && password.isEmpty()) || (incomplete && nothingRemembered)) {
        return refuse("The username or password is incorrect");
    }

    network.username = name;
    network.password = password;
    Preferences::SetString("Username", name);
    // The field holds the stored token when it was filled in for the player; anything else was typed.
    if (password != TokenStore::Get()) TokenStore::Set({});
    if (incomplete) {
        // Exactly one field is empty here, since two empty ones were refused above.
        refuse(password.isEmpty() ? "Password is incorrect" : "Username is incorrect");
        network.ErrorLogOut();
        return Menu::Reference->CloseModals();
    }

    Menu::Reference->OpenMenu(Strings::menu_Reconnecting);
    // CreateAccount sets this flag even if it then refuses the input, and with it AuthForm would
    // build a registration instead of a sign-in.
    network.newAccount = false;
    TryLogin();
}

// Copies the fields into Network before testing them, so the typed values stay there after a
// refusal.
void Login::CreateAccount() {
    Network& network = *Network::Reference;
    network.newAccount = true;
    network.username = network.usernameField_Register->Text();
    network.password = network.choosePasswordField->Text();
    network.confirmPassword = network.confirmPasswordField->Text();
    network.email = network.emailField->Text();

    const auto refuse = [](const QString& why) {
        UpdateUI_Login::Reference->RefuseRegistration("Sign in Error:", why);
    };
    if (network.username.isEmpty() || network.password.isEmpty()) {
        return refuse("Username, password, and email need to be filled in");
    }
    if (network.password != network.confirmPassword) return refuse("Passwords do not match");
    // The form then carries this word instead of an empty email.
    if (network.email.isEmpty()) network.email = "temp";
    TryLogin();
}

void Login::_bNewAccount() {
    Network::Reference->NewAccount();
}

void Login::TryLogin() {
    // Tests and sets the flag in one step, so there is one request at a time. The reply or the
    // give-up clears it.
    if (std::exchange(tryingToLogIn, true)) return LogLine("Switch TryLogin: BLOCKED");
    // TakeRetry and OnFrame measure their three seconds from here. A retry noted earlier is
    // dropped, because this attempt is that fresh start.
    attemptBegan = Clock::Time();
    retryWanted = false;
    // Must come before AuthForm, which looks up the platform's name.
    DeviceInfo::Reference->SetPlatform();
    Network& network = *Network::Reference;
    // A stored token is some earlier account's, never that of the one being registered.
    network.useToken = !network.newAccount && !TokenStore::Get().isEmpty();
    network.errorText->SetText({});
    UpdateLoginStates(Step::TryLogInHttp, true);

    const QString url = network.masterServer + "/Auth";
    const auto done = [this, url](const HttpReply& reply) {
        // A sign-in leaves the start screens: what follows may fill any of the others.
        Scenes::FinishLoading();
        // Cleared before the outcome is handled, so that a recovery begun below can call TryLogin
        // again.
        tryingToLogIn = false;
        if (!reply.Ok()) {
            OnAuthFailure(url, reply);
        } else if (!ShowRefusal(reply.Text())) {
            AcceptSignIn(reply.Text());
        }
        LogLine("Switch Login ABORTED");
    };
    // Kept apart from `this` so that a give-up can drop the context of this one request while
    // Login lives on.
    attempt = std::make_unique<QObject>();
    Http::PostForm(url, AuthForm(network), attempt.get(), done, kPromptReplyMs);
}

void Login::OnAuthFailure(const QString& url, const HttpReply& reply) {
    ReportWebFailure(url, "Login.TryLogin", reply);
    // After any other failure the give-up ends the wait.
    if (!reply.Unreachable()) return;
    // The check opens its own screen, so the login screen has to follow it to be the one on show
    // while the check runs.
    InternetChecker::Reference->CheckAndReconnect();
    Menu::Reference->OpenMenu(Strings::menu_Login);
}

void Login::AcceptSignIn(const QString& reply) {
    Network& network = *Network::Reference;
    const auto response = json::TryRead<LoginResponse>(reply);
    // An empty token is accepted only if the request used the stored one, which then stays in use.
    // After a password sign-in or a registration it would leave nothing to store, so the sign-in
    // ends here.
    if (!response || (!network.useToken && response->token.isEmpty())) {
        return BackToLogin("Sign in Error:", "The server did not complete the sign-in. Please try again.");
    }
    // The account exists now; a later TryLogin after a lost connection must sign in to it, not
    // register it again.
    network.newAccount = false;
    Preferences::SetString("Username", network.username);
    if (!network.useToken) TokenStore::Set(response->token);
    network.token = TokenStore::Get();
    // A lost connection leads back to that screen, which must not offer to register the account again.
    network.PrepareLoginScreen();

    Menu::Reference->openMenuCounter = 0;
    // Both steps are marked before the dial, so any step reported from within it comes after them.
    UpdateLoginStates(Step::LoggedInHttp, true);
    UpdateLoginStates(Step::TryLogInMaster, true);
    network.masterSocketConnection->TryToConnect(network.masterServer);
    OptInManager::Reference->ResetRegisterToggle();
}

// Withdraws both login steps before closing the lines, game server first, so IsConnected is
// already false while the log-outs run.
void Login::LogOutOfSockets() {
    LogLine("LogOutOfSockets");
    loggingBackIn = true;
    UpdateLogOutStates(LogOutStatesEnum::LoggedOutGame);
    UpdateLogOutStates(LogOutStatesEnum::LoggedOutMaster);
    Network::Reference->LogOutOfGameServer();
    Network::Reference->LogOutOfMasterServer();
}

void Login::CheckUsernameRecovery() {
    const QString name = Network::Reference->usernameField->Text();
    const QString url = Network::Reference->masterServer + "/Account";
    // The name is copied, so the message names the account that was asked about even if the field
    // is edited before the reply.
    const auto done = [name, url](const HttpReply& reply) {
        if (!reply.Ok()) {
            ReportWebFailure(url, "Login.CheckUsernameRecovery", reply);
        } else if (reply.Text().contains("Invalid Email Address")) {
            Show("No Email:", "There's no email linked to '" + name +
                                  "'. An email is needed to recover your password. please reach out to Ostrelle to "
                                  "recover your account.");
        } else if (reply.Text().contains("OK")) {
            Platform::OpenLink(Platform::Address().website + "/reset/resetpass.php");
        }
    };
    // The context is `this` and not `attempt`, so giving up or restarting a sign-in leaves this
    // request's context in place.
    Http::PostForm(url, FormOf({{"username", name}, {"status", "checkUsernameRecovery"}}), this, done, kPromptReplyMs);
}
