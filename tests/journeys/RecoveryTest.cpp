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

    int SignIns() const { return requests.filter(R"("login":true)").size() / 2; }
    bool WaitForSignIn(int number, float limitSeconds) {
        return WaitUntil([&] { return SignIns() == number && CurrentMenu() == "Main"; }, limitSeconds);
    }
};

TEST_F(RecoveryTest, EveryKindOfLossEndsInOneQuickReconnect) {
    SignIn();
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
             MessageHandler::Reference->ProcessMessage(R"({"messageId":"never ends)");
             server->Drop(Link::Master);
         }},
    };
    for (const auto& [name, lose] : losses) {
        const int next = SignIns() + 1;
        lose();
        ASSERT_TRUE(WaitForSignIn(next, 17)) << name;
        Wait(16);
        EXPECT_EQ(SignIns(), next) << name;
        EXPECT_EQ(CurrentMenu() + WindowText(), "Main") << name;
    }
    EXPECT_EQ(logLines.filter(TokenStore::Get()), QStringList());
}

TEST_F(RecoveryTest, AnIdleConnectionStaysUpEvenAfterAClientLog) {
    SignIn();
    Wait(1);
    Log::SendToServer("nobody answers this");
    Wait(40);
    EXPECT_EQ(requests.filter("nobody answers this").size(), 1);
    EXPECT_EQ(SignIns(), 1);
    EXPECT_NEAR(requests.filter("pingTest").size(), 16, 2);
}

TEST_F(RecoveryTest, AKilledServerGivesTheWarningAndSigningInWorksOnceItIsBack) {
    SignIn();
    KillServer();
    ASSERT_TRUE(WaitForText("Low Connection Warning:"));
    EXPECT_EQ(CurrentMenu(), "Login");
    Click("MessageWindow.oneButton");

    Click("Button_SignIn");
    ASSERT_TRUE(WaitForText("Low Connection Warning:"));
    Click("MessageWindow.oneButton");

    StartServer();
    Click("Button_SignIn");
    EXPECT_TRUE(WaitForMenu("Main"));
}

TEST_F(RecoveryTest, LoggingOutOverADeadConnectionStaysLoggedOut) {
    SignIn();
    Network::Reference->gameSocketConnection->DropSocket();
    Network::Reference->LogOut(true);
    Wait(2);
    EXPECT_EQ(CurrentMenu() + WindowText(), "Login");
}

TEST_F(RecoveryTest, AnEndlessLoadingScreenEndsInTheHardResetAndAFreshSignIn) {
    SignIn();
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
        EXPECT_EQ(WaitForSignIn(2, 2), away > 10);
    }
}

TEST_F(RecoveryTest, AfterAServerRefreshNothingMoreIsHeardAndTheButtonQuits) {
    SignIn();
    Push(R"({"messageId":"serverRefresh","serverRefresh":true,"message":"Back soon"})");
    Push(R"({"messageId":"genericMessage","title":"Late","message":"news"})");
    server->Drop(Link::Master);
    Wait(1);
    EXPECT_EQ(WindowText(), "Server Refresh / Back soon");
    Click("MessageWindow.oneButton");
    EXPECT_TRUE(hasQuit);
}

}  // namespace
