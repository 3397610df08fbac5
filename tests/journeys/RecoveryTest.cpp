#include <functional>

#include "engine/core/FrameLoop.h"
#include "engine/storage/TokenStore.h"
#include "foundation/log/Log.h"
#include "foundation/shell/Menu.h"
#include "journeys/JourneyTest.h"
#include "match/dispatch/MessageHandler.h"
#include "net/connection/Network.h"
#include "net/connection/SocketConnection.h"
#include "net/signin/Login.h"

namespace {

using standin::Link;

class RecoveryTest : public JourneyTest {
protected:
    RecoveryTest() { frameSeconds = 0.05f; }

    // A sign-in sends its login on both connections, so two requests make one. The division rounds
    // down: with three requests out, the second sign-in does not count yet.
    int SignIns() const { return requests.filter(R"("login":true)").size() / 2; }
    // Asks for exactly this number. A client that signs in once too often passes it by and fails,
    // even if it stands on the main menu.
    bool WaitForSignIn(int number, float limitSeconds) {
        return WaitUntil([&] { return SignIns() == number && CurrentMenu() == "Main"; }, limitSeconds);
    }
    /// Once a stalled reconnect waits for its servers, lets them answer again and breaks the stream: the client must
    /// sign in again and reach the main menu.
    void ExpectTroubleToSignInAgain(const std::function<void()>& breakStream) {
        ASSERT_TRUE(WaitUntil([] { return Login::Reference->AwaitsServers(); }, 5));
        // The stall is lifted before the stream breaks, so that the sign-in which follows can
        // succeed. The count is taken after the stalled attempt has begun, so that attempt's own
        // requests are not mistaken for the new one.
        server->faults.stalledSignIn = false;
        const int signIns = SignIns();
        breakStream();
        EXPECT_TRUE(WaitUntil([&] { return SignIns() > signIns && CurrentMenu() == "Main"; }, 10))
            << CurrentMenu().toStdString();
    }
};

TEST_F(RecoveryTest, EveryKindOfLossEndsInOneQuickReconnect) {
    SignIn();
    // The rows run in one session, and each starts from the connection that the row before has
    // restored. The count goes on from row to row: the first expects sign-in 2, the second 3.
    const std::pair<const char*, std::function<void()>> losses[] = {
        {"master dropped", [this] { server->Drop(Link::Master); }},
        {"game dropped", [this] { server->Drop(Link::Game); }},
        {"both dropped", [this] { server->Drop(Link::Master), server->Drop(Link::Game); }},
        {"master silent", [this] { server->Silence(Link::Master); }},
        {"both silent", [this] { server->Silence(Link::Master), server->Silence(Link::Game); }},
        {"told so", [this] { Push(R"({"messageId":"disconnectedFromGameServer"})"); }},
        {"garbage", [] { MessageHandler::Reference->ProcessMessageGame(R"(st":3})"); }},
        {"cut in mid-message",
         [this] {
             // The string and the object stay open, so this waits as the start of a message when
             // the connection drops. If it outlived the reconnect, the first answers of the new
             // connection would be read as its continuation.
             MessageHandler::Reference->ProcessMessage(R"({"messageId":"never ends)");
             server->Drop(Link::Master);
         }},
    };
    for (const auto& [name, lose] : losses) {
        const int next = SignIns() + 1;
        lose();
        ASSERT_TRUE(WaitForSignIn(next, 17)) << name;
        // Long enough for a late check to start another reconnect, which the count below would
        // show.
        Wait(16);
        EXPECT_EQ(SignIns(), next) << name;
        // WindowText is empty when no window is open, so the two joined give just "Main" only if
        // no warning covers the menu.
        EXPECT_EQ(CurrentMenu() + WindowText(), "Main") << name;
    }
    // The token that signs the player in must not appear in the log, even after all these
    // reconnects.
    EXPECT_EQ(logLines.filter(TokenStore::Get()), QStringList());
}

TEST_F(RecoveryTest, TroubleDuringAReconnectEndsOnTheMainMenu) {
    SignIn();
    const auto breakStream = [] { MessageHandler::Reference->ProcessMessageGame(R"(st":3})"); };
    // The first sign-in counts as 1, so 2 means that at least one reconnect has gone through.
    const auto backOnMain = [&] { return SignIns() >= 2 && CurrentMenu() == "Main"; };
    breakStream();
    ASSERT_TRUE(WaitForMenu("Reconnecting"));
    // The next check finds that reconnect under way.
    breakStream();
    EXPECT_TRUE(WaitUntil(backOnMain, 10)) << CurrentMenu().toStdString();
    EXPECT_EQ(WindowText(), "");

    // A reconnect whose sign-in the master never confirms, and then more trouble.
    server->faults.stalledSignIn = true;
    breakStream();
    ExpectTroubleToSignInAgain(breakStream);
    EXPECT_EQ(WindowText(), "");

    // A reconnect whose master names a game server that nobody answers for.
    server->faults.stalledSignIn = true;
    breakStream();
    ASSERT_TRUE(WaitUntil([] { return Login::Reference->AwaitsServers(); }, 5));
    server->faults.stalledSignIn = false;
    // Keeps the first three parts of the address and changes the last: a.b.c.d becomes a.b.c.254.
    const QString nobodyListens = serverOptions.gameAddress.section('.', 0, 2) + ".254";
    // Two messages in one write with nothing between them. The client has to split them, take the
    // master's sign-in as confirmed and then fail at the game server.
    server->Write(Link::Master, QString(R"({"messageId":"succesfulLogin","succesfulLogin":true})"
                                        R"({"messageId":"server","server":"%1"})")
                                    .arg(nobodyListens)
                                    .toUtf8());
    EXPECT_TRUE(WaitUntil(backOnMain, 10)) << CurrentMenu().toStdString();
    EXPECT_EQ(WindowText(), "");
}

TEST_F(RecoveryTest, AReconnectBegunWhileTheLastOnesRequestWasOutStillStartsAgainWhenTroubled) {
    SignIn();
    const auto breakStream = [] { MessageHandler::Reference->ProcessMessageGame(R"(st":3})"); };
    server->faults.stalledSignIn = true;
    Network::Reference->QuickReconnect();
    // No frame has run since the reconnect began, so its request cannot have been answered yet.
    ASSERT_TRUE(Login::Reference->IsRequestOut());
    // Word of both sign-ins while the request is out: the next reconnect's own request waits for the one that is out.
    Login::Reference->UpdateLoginStates(LoginStatesEnum::LoggedInMaster, true);
    // With both sign-ins reported, the second reconnect starts as if the first were finished,
    // although the first one's request is still out.
    Login::Reference->UpdateLoginStates(LoginStatesEnum::LoggedInGame, true);
    Network::Reference->QuickReconnect();
    ExpectTroubleToSignInAgain(breakStream);
}

TEST_F(RecoveryTest, TroubleTooSoonAfterASignInBeganIsAnsweredEvenIfWordOfItsSuccessCameMeanwhile) {
    SignIn();
    server->faults.stalledSignIn = true;
    Network::Reference->QuickReconnect();
    ASSERT_TRUE(WaitUntil([] { return Login::Reference->AwaitsServers(); }, 5));
    // The game server named cannot be reached, and then the word is that both connections have signed in.
    const QString nobodyListens = serverOptions.gameAddress.section('.', 0, 2) + ".254";
    // The order matters: first the unreachable server, then half a second in which the client can
    // try it, then word of success for a connection that does not exist. Only after that is the
    // stall lifted.
    server->Write(Link::Master, QString(R"({"messageId":"server","server":"%1"})").arg(nobodyListens).toUtf8());
    Wait(0.5f);
    server->Write(Link::Master,
                  R"({"messageId":"succesfulLogin","succesfulLogin":true}{"messageId":"succesfulLoginGame"})");
    server->faults.stalledSignIn = false;
    const auto signedInOnBoth = [&] { return server->IsOnline(AccountOf(), Link::Game) && CurrentMenu() == "Main"; };
    ASSERT_TRUE(WaitUntil(signedInOnBoth, 15)) << CurrentMenu().toStdString();
    // A message that arrives over the game connection proves that the client listens there again.
    Push(R"({"messageId":"genericMessage","title":"Still here","message":"on the game connection"})", Link::Game);
    EXPECT_EQ(WindowText(), "Still here / on the game connection");
}

TEST_F(RecoveryTest, AReconnectGivesUpInItsOwnTimeWhateverChecksComeMeanwhile) {
    SignIn();
    server->faults.stalledSignIn = true;
    // The stall is not lifted here, and trouble comes every 5 seconds, for up to 50 seconds. If
    // each check started the reconnect's time anew, the login screen would not be reached before
    // the loop ends.
    for (int check = 0; check < 10 && CurrentMenu() != "Login"; ++check) {
        MessageHandler::Reference->ProcessMessageGame(R"(st":3})");
        Wait(5);
    }
    // The menu's name and the window's text are joined without a space, hence "LoginLow".
    EXPECT_EQ(CurrentMenu() + WindowText(),
              "LoginLow Connection Warning: / Please check your internet connection and try again.");
}

TEST_F(RecoveryTest, ACheckOnTheLoginScreenGivesItBack) {
    SignIn();
    Login::Reference->ThereWasAProblemConnecting();
    Click("MessageWindow.oneButton");
    // Nobody is signed in at this point, so the check has nothing to restore and must lead back to
    // the login screen.
    MessageHandler::Reference->ProcessMessageGame(R"(st":3})");
    EXPECT_TRUE(WaitForMenu("Login", 5)) << CurrentMenu().toStdString();
    // Time for a reconnect that should not happen: the menu must still be the login screen, with
    // no warning over it.
    Wait(40);
    EXPECT_EQ(CurrentMenu() + WindowText(), "Login");
}

TEST_F(RecoveryTest, AGameServerThatCannotBeReachedLeadsToAFreshSignIn) {
    SignIn();
    const QString nobodyListens = serverOptions.gameAddress.section('.', 0, 2) + ".254";
    // The second address is empty, so the message reads "server":"" and names no server at all.
    // Both must end in one new sign-in.
    for (const QString& address : {nobodyListens, QString()}) {
        const int next = SignIns() + 1;
        Push(R"({"messageId":"server","server":")" + address + R"("})");
        ASSERT_TRUE(WaitForSignIn(next, 20)) << address.toStdString();
        Push(R"({"messageId":"genericMessage","title":"Still here","message":"on the game connection"})", Link::Game);
        EXPECT_EQ(WindowText(), "Still here / on the game connection") << address.toStdString();
        Click("MessageWindow.oneButton");
    }
}

TEST_F(RecoveryTest, AnIdleConnectionStaysUpEvenAfterAClientLog) {
    SignIn();
    Wait(1);
    Log::SendToServer("nobody answers this");
    Wait(40);
    // One request means that the log was not sent again for want of an answer, and the count below
    // that the silence was not taken for a lost connection.
    EXPECT_EQ(requests.filter("nobody answers this").size(), 1);
    EXPECT_EQ(SignIns(), 1);
    // About 41 seconds pass after the sign-in, so 16 pings are roughly one every 2.5 seconds. From
    // 14 to 18 are accepted.
    EXPECT_NEAR(requests.filter("pingTest").size(), 16, 2);
}

TEST_F(RecoveryTest, AKilledServerGivesTheWarningAndSigningInWorksOnceItIsBack) {
    SignIn();
    KillServer();
    ASSERT_TRUE(WaitForText("Low Connection Warning:"));
    EXPECT_EQ(CurrentMenu(), "Login");
    Click("MessageWindow.oneButton");

    Click("Button_SignIn");
    // An attempt while the server is still down must end in the same warning, and leave the button
    // usable for the next one.
    ASSERT_TRUE(WaitForText("Low Connection Warning:"));
    Click("MessageWindow.oneButton");

    StartServer();
    Click("Button_SignIn");
    EXPECT_TRUE(WaitForMenu("Main"));
}

TEST_F(RecoveryTest, LoggingOutOverADeadConnectionStaysLoggedOut) {
    SignIn();
    // The log-out follows in the same frame, before the client has had a chance to notice the loss
    // by itself. The two seconds afterwards would show a reconnect that undid the log-out.
    Network::Reference->gameSocketConnection->DropSocket();
    Network::Reference->LogOut(true);
    Wait(2);
    EXPECT_EQ(CurrentMenu() + WindowText(), "Login");
}

TEST_F(RecoveryTest, AnEndlessLoadingScreenEndsInTheHardResetAndAFreshSignIn) {
    SignIn();
    // Turns false when the old object is destroyed. It still holds after 29 seconds and no longer
    // does after the new sign-in, so the reset falls between 29 and 32 seconds and replaces the
    // network object.
    const Ref<Network> before = Network::Reference;
    Menu::Reference->OpenMenu("Loading");
    Wait(29);
    Shot("loading");
    EXPECT_TRUE(before);
    EXPECT_TRUE(WaitForSignIn(2, 3));
    EXPECT_FALSE(before);
}

TEST_F(RecoveryTest, APhoneReconnectsOnlyAfterALongAbsence) {
    platform.operatingSystem = "iOS 17";
    platform.deviceKind = DeviceKind::Handheld;
    SignIn();
    for (const float away : {8, 12}) {
        FrameLoop::NotifyFocus(false);
        Wait(away);
        FrameLoop::NotifyFocus(true);
        // After 8 seconds away no second sign-in may come, and after 12 it must. The count is
        // still 1 when the second round begins, so both rounds can ask for number 2.
        EXPECT_EQ(WaitForSignIn(2, 2), away > 10);
    }
}

TEST_F(RecoveryTest, AfterAServerRefreshNothingMoreIsHeardAndTheButtonQuits) {
    SignIn();
    Push(R"({"messageId":"serverRefresh","serverRefresh":true,"message":"Back soon"})");
    Push(R"({"messageId":"genericMessage","title":"Late","message":"news"})");
    // After the refresh notice neither a later message nor a lost connection may replace the
    // window or start a reconnect.
    server->Drop(Link::Master);
    Wait(1);
    EXPECT_EQ(WindowText(), "Server Refresh / Back soon");
    Click("MessageWindow.oneButton");
    EXPECT_TRUE(hasQuit);
}

}  // namespace
