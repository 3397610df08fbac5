// The account cheats of a debug build, which the stand-in obeys only when it allows cheats.

#include <QClipboard>
#include <QGuiApplication>

#include "journeys/JourneyTest.h"
#include "net/account/Profile.h"

namespace {

class ProgressCheatsTest : public JourneyTest {
protected:
    ProgressCheatsTest() {
        platform.debugBuild = true;
        serverOptions.allowCheats = true;
    }
    void OpenCheats() {
        Click("Button_DevTools");
        Click("Button_OpenCheats");
        ASSERT_EQ(CurrentModal(), "Cheats");
    }
};

TEST_F(ProgressCheatsTest, LevelPrestigeAndCurrencyComeBackInTheProfile) {
    SignIn();
    OpenCheats();
    Fill("Input_CheatLevel", "12");
    Click("Button_CheatLevel");
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().level == 12; }));
    EXPECT_THAT(requests, testing::Contains(R"({"cheats":true,"command":"level","value":12})"));

    Fill("Input_CheatPrestige", "2");
    Click("Button_CheatPrestige");
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().prestige == 2; }));

    const int gold = Profile::Data().gold;
    Click("Button_CheatGold");
    ASSERT_TRUE(WaitUntil([&] { return Profile::Data().gold == gold + 1000; }));
    EXPECT_THAT(requests.filter("currency").last().toStdString(), testing::HasSubstr(R"("currency":"gold")"));
    Shot("account-cheats");

    // A profile brings requests of its own, so only the cheats are counted.
    const auto cheatsSent = [this] { return requests.filter(R"("cheats":true)").size(); };
    const qsizetype sent = cheatsSent();
    Fill("Input_CheatLevel", "twelve");
    Click("Button_CheatLevel");
    Wait(0.5f);
    EXPECT_EQ(cheatsSent(), sent) << "a text that is not a number sends nothing";
}

class ProgressCheatsRefusedTest : public ProgressCheatsTest {
protected:
    ProgressCheatsRefusedTest() { serverOptions.allowCheats = false; }
};

TEST_F(ProgressCheatsRefusedTest, AServerThatAllowsNoCheatsSaysSo) {
    SignIn();
    OpenCheats();
    Fill("Input_CheatLevel", "12");
    Click("Button_CheatLevel");
    ASSERT_TRUE(WaitUntil([] { return !WindowText().isEmpty(); }));
    EXPECT_EQ(WindowText(), "Cheats / This server does not allow cheats.");
    EXPECT_EQ(Profile::Data().level, 1);
}

}  // namespace

namespace {

class TrafficPanelTest : public ProgressCheatsTest {};

TEST_F(TrafficPanelTest, SharingAsksAndThenCopiesWhatWasReceived) {
    SignIn();
    QGuiApplication::clipboard()->clear();
    Click("Button_DevTools");
    Click("Button_Traffic");
    Fill("Input_TrafficSearch", "profiledata");
    ASSERT_TRUE(WaitForText("\"messageId\":\"profileData\""));
    Shot("traffic-search");

    Click("Button_ShareTraffic");
    EXPECT_EQ(WindowText(), "Share debug messages? / ");
    Click("Button_Deny");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    Click("Button_ShareTraffic");
    Click("Button_Confirm");
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains("profileData")) << copied.left(200);
    EXPECT_TRUE(copied.endsWith("\n\n"));
    EXPECT_FALSE(copied.contains(kPassword));
    EXPECT_EQ(WindowText(), "");
}

}  // namespace
