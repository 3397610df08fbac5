// The account cheats of a debug build, which the stand-in obeys only when it allows cheats.

#include <QClipboard>
#include <QGuiApplication>

#include "engine/core/Screen.h"
#include "engine/widgets/Label.h"
#include "journeys/JourneyTest.h"
#include "net/account/Profile.h"
#include "standin/progress/Raids.h"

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

    // Gold is read beforehand because the button adds 1000 to whatever the account already holds.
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
    // Half a second lets a wrongly sent request show up before the count is compared.
    Wait(0.5f);
    EXPECT_EQ(cheatsSent(), sent) << "a text that is not a number sends nothing";
}

TEST_F(ProgressCheatsTest, TheCampaignAndTheRaidAreSetByTheServer) {
    standin::Account& ann = SignIn();
    OpenCheats();
    // Fewer than three parts, or a part that is no number, sends nothing. A fourth part is
    // ignored: "1-2-3-9" goes out as stage 1, world 2, level 3.
    const struct {
        const char* text;
        bool sends;
    } levels[] = {{"", false}, {"2-3", false}, {"1-x-2", false}, {"1-2-3-9", true}};
    for (const auto& level : levels) {
        const int sent = requests.filter("setCampaignLevel").size();
        Fill("Input_CampaignLevel", level.text);
        Click("Button_SetCampaignLevel");
        // The window quotes the typed text as it is, even when that text will not be sent.
        EXPECT_EQ(WindowText(),
                  QString("Set Campaign Level? / Do you want to Set the campaign Level to: %1?").arg(level.text));
        Click("Button_Confirm");
        Wait(0.5f);
        EXPECT_EQ(requests.filter("setCampaignLevel").size(), sent + (level.sends ? 1 : 0)) << level.text;
        // After a text that sends nothing, confirming leaves the window open, so it is closed with
        // Deny before the next round.
        if (!level.sends) Click("Button_Deny");
    }
    EXPECT_THAT(requests,
                testing::Contains(R"({"campaign":true,"setCampaignLevel":true,"stage":1,"world":2,"level":3})"));
    EXPECT_TRUE(requests.filter("\"campaign\":true").filter("\"setup\"").size() > 0) << "the map is asked for again";
    // Level 3 of world 2 is the one to play next, so it is not counted as done: six levels of
    // world 1 and two of world 2 make 8.
    EXPECT_EQ(ann.campaign.size(), 6 + 2) << "world 1 and the first two levels of world 2";
    Fill("Input_CampaignLevel", "1-9-2");
    Click("Button_SetCampaignLevel");
    Click("Button_Confirm");
    // For "1-9-2", eight worlds of six levels and the first level of world 9 make 49.
    EXPECT_TRUE(WaitUntil([&] { return ann.campaign.size() == 8 * 6 + 1; })) << "the stage boss's world is one more";

    Click("Button_RestartCampaign");
    EXPECT_EQ(WindowText(), "Restart Campaign? / Do you want to delete your progress and start over?");
    Click("Button_Confirm");
    // ann refers to the account held by the server, so this waits for the server to clear the
    // progress, not for the client to display it.
    ASSERT_TRUE(WaitUntil([&] { return ann.campaign.isEmpty(); }));

    Fill("Input_RaidStart", "0");
    Fill("Input_RaidEnd", "3600");
    Fill("Input_RaidGoal", "100");
    Fill("Input_RaidId", "2");
    Click("Button_StartDebugRaid");
    ASSERT_TRUE(WaitUntil([&] { return server->Get<standin::Raids>().raid.number == 2; }));
    EXPECT_THAT(
        requests,
        testing::Contains(R"({"raids":true,"status":"cheats","startTime":0,"goalAmount":100,"endTime":3600,"id":2})"));
    // The goal amount is the health the raid has left, so a goal of 100 is stored as damage of the
    // full health less 100.
    EXPECT_EQ(server->Get<standin::Raids>().raid.damage, standin::Raids::kHealth - 100);
    Shot("campaign-cheats");
}

// The base constructor runs first and allows cheats, and this one then takes that back. The debug
// build stays on, so the cheat buttons are still there to press.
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
    // The level is still 1, so the client did not apply the cheat by itself before the server
    // answered.
    EXPECT_EQ(Profile::Data().level, 1);
}

}  // namespace

namespace {

// Adds nothing to its base fixture, and gives the traffic panel's test a group of its own.
class TrafficPanelTest : public ProgressCheatsTest {};

TEST_F(TrafficPanelTest, SharingAsksAndThenCopiesWhatWasReceived) {
    SignIn();
    // The clipboard belongs to the whole application, so it is emptied first. The empty text found
    // after Deny then shows that nothing was copied.
    QGuiApplication::clipboard()->clear();
    Click("Button_DevTools");
    Click("Button_Traffic");
    // Typed in lower case on purpose: the search must still find profileData.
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
    // A blank line follows each copied message, including the last one.
    EXPECT_TRUE(copied.endsWith("\n\n"));
    // The sign-in password must not reach the clipboard along with the shared messages.
    EXPECT_FALSE(copied.contains(kPassword));
    EXPECT_EQ(WindowText(), "");
}

}  // namespace

namespace {

// Adds nothing to its base fixture beyond a name of its own for the frame rate test.
class FrameRateTest : public ProgressCheatsTest {};

TEST_F(FrameRateTest, AGreenBandAcrossTheTopShowsItWhetherTheBarIsOpenOrNot) {
    SignIn();
    const QVector2D screen = Screen::Size();
    // Looks the label up anew at each call and gives null if the property holds no Label, which is
    // why it is asserted before its geometry is read.
    const auto band = [] { return qobject_cast<Label*>(Driver::Get("DisplayFPS.text").value<QObject*>()); };
    for (const char* bar : {"closed", "open", "closed again"}) {
        Wait(0.2f);
        const ScreenItem* shown = nullptr;
        // The list is kept in a variable because shown points into it. Looping over a temporary
        // would leave that pointer dangling after the loop.
        const List<ScreenItem> items = driver.Items();
        for (const ScreenItem& item : items) {
            if (item.name == "Text_FrameRate") shown = &item;
        }
        ASSERT_TRUE(shown) << bar;
        EXPECT_THAT(shown->text.toStdString(), testing::MatchesRegex(R"([0-9]+\.[0-9] ms \([0-9]+ fps\))")) << bar;
        ASSERT_TRUE(band()) << bar;
        EXPECT_EQ(band()->mapToItem(Screen::Canvas(), QPointF(0, 0)), QPointF(0, 0)) << bar;
        EXPECT_DOUBLE_EQ(band()->width(), screen.x()) << bar;
        EXPECT_NEAR(band()->height(), screen.y() * 2 / 100, 0.01) << bar;
        // The font size is a whole number while the height is not: on a screen 720 high the band
        // is 14.4 high and its text is size 14.
        EXPECT_EQ(band()->FontSize(), int(screen.y()) * 2 / 100) << bar;
        EXPECT_EQ(band()->Color(), QColor(0, 255, 0)) << bar;
        // Toggles the bar for the next round, so the three rounds see it closed, open and closed
        // again.
        Click("Button_DevTools");
    }
    Shot("frame-rate");
}

}  // namespace
