/*
 * Requests the master server's /alive page and passes the outcome to one stored pair of callbacks.
 * The full check covers the current screen, stores new callbacks and asks the built-in address.
 * The quiet check shows no screen, asks the address in use, measures the reply time and ends in
 * the callbacks that the last full check left. Both finish in Conclude. LostConnection and
 * NoConnection ask PlayingTutorial first, because a tutorial match goes on without a connection.
 */
#include "net/health/InternetChecker.h"

#include <numeric>

#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "net/connection/Network.h"
#include "net/connection/WebRequests.h"
#include "net/signin/Login.h"

namespace {

constexpr int kPingTimesKept = 5;

/// Why the server does not count as alive; empty when it does.
QString InternetError(const HttpReply& reply) {
    if (!reply.Ok()) return QString("%1   %2 %3").arg(reply.error, reply.StatusName()).arg(reply.code);
    // A successful reply with an empty body still counts as a failure here, whereas the quiet
    // check accepts it.
    return reply.body.isEmpty() ? "No data received" : QString();
}

}  // namespace

void InternetChecker::CheckConnection(Callback onConnected, Callback onNotConnected) {
    LogLine("INTERNET: CheckConnection");
    const Ref<Menu> menu = Menu::Reference;
    // A check that starts while another one is on screen keeps the screen noted earlier. Otherwise
    // coveredMenu would name the check screen itself, and UncoverSignIn could not lead back.
    if (const QString screen = menu->GetCurrentMenuState(); screen != Strings::menu_CheckConnection)
        coveredMenu = screen;
    menu->OpenMenu(Strings::menu_CheckConnection);
    connectedCallback = std::move(onConnected);
    notConnectedCallback = std::move(onNotConnected);
    checkingTime = Clock::UtcNow();
    Login::Reference->ResetProgress();

    // Always the built-in address, also after a redirect.
    Http::Get(Platform::Address().master + "/alive", this, [this](const HttpReply& reply) {
        const QString error = InternetError(reply);
        LogLine(error.isEmpty() ? "INTERNET: TRUE" : "INTERNET: FALSE");
        if (!error.isEmpty()) LogLine("INTERNET: ERROR: " + error);
        Conclude(error.isEmpty());
    });
}

void InternetChecker::UncoverSignIn(bool signingIn) {
    const Ref<Menu> menu = Menu::Reference;
    // The tutorial plays on over whatever screen the loss left, and leads back to the menus itself.
    const bool inTutorial = GameState::Reference && GameState::Reference->isTutorialGame;
    // If another screen has replaced the check screen in the meantime, there is nothing to
    // uncover.
    if (inTutorial || menu->GetCurrentMenuState() != Strings::menu_CheckConnection) return;
    if (signingIn || coveredMenu == Strings::menu_Reconnecting) return menu->OpenMenu(Strings::menu_Reconnecting);
    if (coveredMenu == Strings::menu_Login) menu->OpenMenu(coveredMenu);
}

void InternetChecker::CheckAndReconnect() {
    CheckConnection([] { Network::Reference->QuickReconnect(); }, [this] { LostConnection(); });
}

void InternetChecker::CheckConnection() {
    const QString url = Network::Reference->masterServer + "/alive";
    // `began` is taken when the lambda is built, just before the request, so the difference in the
    // reply is the whole round trip.
    const auto done = [this, url, began = Clock::UtcNow()](const HttpReply& reply) {
        if (reply.Ok()) {
            AddPingTime(Clock::UtcNow() - began);
            Network::reconnectErrorCode += "ic0";
            SetInternetConnectionType();
            timeoutIndex = 0;
            LogLine("Connected");
        } else {
            ReportWebFailure(url, "InternetChecker.CheckConnection", reply);
            Network::reconnectErrorCode += reply.status == HttpStatus::Timeout ? "ic2" : "ic4";
        }
        Conclude(reply.Ok());
    };
    Http::Get(url, this, done, timeoutTimes[timeoutIndex]);
}

// An empty callback is skipped, so a quiet check before the first full one ends without a
// reaction. The callbacks stay stored afterwards for the next quiet check.
void InternetChecker::Conclude(bool connected) {
    // A copy, because the callback may start the next check.
    if (const Callback callback = connected ? connectedCallback : notConnectedCallback) callback();
}

void InternetChecker::AddPingTime(double seconds) {
    // Drops the oldest time once five are held. With 0.1, 0.2, 0.3, 0.4 and 0.5 stored, a new 0.6
    // pushes out 0.1 and the mean becomes 0.4.
    if (pingTimes.size() == kPingTimesKept) pingTimes.RemoveAt(0);
    pingTimes.push_back(seconds);
    averagePingTime = std::accumulate(pingTimes.begin(), pingTimes.end(), 0.0) / pingTimes.size();
}

void InternetChecker::LostConnection() {
    if (!PlayingTutorial()) Login::Reference->ThereWasAProblemConnecting();
}

void InternetChecker::NoConnection() {
    if (PlayingTutorial()) return;
    Network::reconnectErrorCode += "ncT=" + QString::number(GetCheckTime());
    const Ref<Menu> menu = Menu::Reference;
    menu->Object()->SetActive(true);
    menu->OpenMenu(Strings::menu_NoConnection);
    // The lookup searches the current state, so the screen has to be open by now.
    menu->menuStates->GetObjectFromCurrentState("Menu_NoConnection")->Find<States>()->OpenState("retrybutton");
    menu->CloseModals();
}

// Not a plain query: it also marks the tutorial as disconnected, so call it only when the
// connection is really lost.
bool InternetChecker::PlayingTutorial() {
    const bool playing = GameState::Reference && GameState::Reference->isTutorialGame;
    if (playing && GameTutorial::Reference) GameTutorial::Reference->didDisconnectDuringTutorial = true;
    return playing;
}

void InternetChecker::Reachability() {
    static const List<QString> kNames = {"NotReachable", "ReachableViaCarrierDataNetwork",
                                         "ReachableViaLocalAreaNetwork"};
    // The name is picked by the enum's numeric value, so kNames has to keep the order of
    // NetworkReachability.
    MessageWindow::Reference->DisplayMessage("Internet Reachability: ", kNames[int(Platform::Reachability())]);
}

void InternetChecker::OnEdited() {
    // Clears the switch as it reads it, so one setting runs one check and other edits end here.
    if (!std::exchange(testConnection, false)) return;
    // `before` is read while the arguments are built, thus before the check opens its own screen.
    CheckConnection([before = Menu::Reference->GetCurrentMenuState()] { Menu::Reference->OpenMenu(before); },
                    [] { Login::Reference->ThereWasAProblemConnecting(); });
}
