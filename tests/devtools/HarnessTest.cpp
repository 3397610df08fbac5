// The test harness, and the requests of its server test, which the stand-in must survive.

#include "campaign/levels/CampaignManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "devtools/debug/DebugScripts.h"
#include "devtools/harness/TestComponents.h"
#include "foundation/states/States.h"
#include "journeys/JourneyTest.h"

namespace {

class HarnessTest : public JourneyTest {
protected:
    HarnessTest() { platform.debugBuild = true; }
};

TEST_F(HarnessTest, RunRequestsRunInListOrderAndRebuildsReplaceTheList) {
    SignIn();
    Test_PageCounter& pages = *Component::FindAny<Test_PageCounter>();
    EXPECT_THAT(pages.TestNames(), testing::IsEmpty()) << "built only on request";
    driver.Set("Test_PageCounter.createTests", true);
    // The second request shows that a rebuild replaces the list: appending would leave four names
    // instead of two.
    driver.Set("Test_PageCounter.createTests", true);
    EXPECT_THAT(pages.TestNames(), testing::ElementsAre("Initialize Pages", "Cycle Page"));

    const struct {
        const char* component;
        QVariantList buttons;
        QStringList logged;
    } cases[] = {
        {"Test_StageData",
         {QVariantMap{{"testButton", true}}},
         {R"(dataString: [{"name":"1","progress":"1/48"},{"name":"2","progress":"1/48"},{"name":"3","progress":"1/48"}])"}},
        {"Test_Rewards",
         {QVariantMap{{"testButton", true}}, QVariantMap{{"testButton", true}}},
         {"campaignCharacter: " + CardDataBase::GetMastermindByCampaignWorld(1)}},
    };
    // A row's buttons are written as the component's whole list of tests, with testButton true as
    // the request to run. Test_Rewards gets two requests at once, and afterwards both entries must
    // read false again.
    for (const auto& run : cases) {
        logLines.clear();
        driver.Set(QString(run.component) + ".tests", run.buttons);
        Wait(1);
        for (const QString& line : run.logged) EXPECT_THAT(logLines, testing::Contains(line)) << run.component;
        for (const QVariant& test : driver.Get(QString(run.component) + ".tests").toList()) {
            EXPECT_FALSE(test.toMap()["testButton"].toBool()) << run.component << ": a run request resets itself";
        }
    }
    EXPECT_EQ(Component::FindAny<Test_Rewards>()->rewardAmount, 1);
    EXPECT_THAT(Component::FindAny<Test_ItemViewer>()->TestNames(), testing::SizeIs(11));
    // States 0 and 4 have no name and give an empty text, while state 2 does have one.
    for (const int state : {0, 4}) EXPECT_EQ(Test_SilverShop::StateName(state), "") << state;
    EXPECT_EQ(Test_SilverShop::StateName(2), "openChests");
    // The level panel shows as many ally portraits as the level has allies.
    const auto shownAllies = [] {
        int shown = 0;
        for (const char* name : {"allies_avatar_0", "allies_avatar_1"}) {
            // IsActive counts as 0 or 1, so two visible portraits add up to 2.
            shown += CampaignManager::Reference->levelSetup->GetObject(name)->IsActive();
        }
        return shown;
    };
    // Counting down from 2 to 0 makes the later runs hide a portrait that the run before had left
    // visible.
    for (const int allies : {2, 1, 0}) {
        Component::FindAny<Test_Allies>()->Run(QString("Level Setup: Show %1 Allies").arg(allies));
        EXPECT_EQ(shownAllies(), allies);
    }
    Component::FindAny<Test_Modal_ItemViewer>()->Run("Initialize Test");
    Wait(0.5f);
    EXPECT_EQ(CurrentModal().toUpper(), "ITEMVIEWER");
    Shot("item-viewer-test");
    Driver::Call("Menu.CloseModals", {});

    driver.Set("StoreTest.test", true);
    ASSERT_TRUE(WaitUntil([] { return CurrentModal().toUpper() == "BUYHERO"; }));
    EXPECT_TRUE(Component::FindAny<StoreTest>()->testCharacter);
}

TEST_F(HarnessTest, TheListenerFinderNamesTheButtonsOfAnOperation) {
    SignIn();
    // Signing in may log lines of its own, so the log is emptied before the search whose lines are
    // counted.
    logLines.clear();
    driver.Set("TestButtonListeners.functionName", "_DebugGetMoney");
    driver.Set("TestButtonListeners.findFunction", true);
    EXPECT_EQ(logLines.filter("function: _DebugGetMoney").size(), 2) << "the gold and silver buttons";
    EXPECT_THAT(logLines, testing::Contains("component: CheatManager"));
    EXPECT_FALSE(driver.Get("TestButtonListeners.findFunction").toBool());
}

TEST_F(HarnessTest, TheStandInPutsASplitRequestTogetherAndIgnoresUnknownOnes) {
    SignIn();
    Test_ServerJsonIssues& issues = *Component::FindAny<Test_ServerJsonIssues>();
    // The joined halves have a space after the first colon, but the recorded request awaited below
    // has none, so the match is on its compact form.
    EXPECT_EQ(Test_ServerJsonIssues::kFirstHalf + Test_ServerJsonIssues::kSecondHalf,
              R"({"raids": 1,"status": "raidInfo"})");
    // One unknown message goes out as GAME and one as MASTER, which makes the two requests counted
    // below.
    issues.Run("GAME: Send Unknown Message");
    issues.Run("MASTER: Send Unknown Message");
    issues.Run("GAME: Send Broken Messages");
    ASSERT_TRUE(WaitUntil([&] { return requests.contains(R"({"raids":1,"status":"raidInfo"})"); }, 5));
    EXPECT_THAT(requests.filter("unknown"), testing::SizeIs(2));
    // The extra second gives a late window or a change of menu time to appear before both are
    // ruled out.
    Wait(1);
    EXPECT_EQ(CurrentMenu(), "Main");
    EXPECT_EQ(WindowText(), "");
}

}  // namespace
