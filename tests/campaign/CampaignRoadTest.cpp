// From the play menu through the map, the story and the energy question to a level, and back to its stars.

#include "campaign/levels/CampaignManager.h"
#include "campaign/story/StoryManager.h"
#include "lobby/LobbyJourney.h"
#include "standin/accounts/Account.h"

namespace {

class CampaignRoadTest : public LobbyJourney {
protected:
    void OpenMap() {
        OpenMode("Mode_Campaign");
        Click("Button_PlayCampaign");
        ASSERT_TRUE(WaitForMenu("Campaign"));
        ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->receivedCampaignSetup; }));
        Wait(0.5f);
    }
    /// Taps "next" until the conversation has closed, and counts the lines it showed.
    int ReadStory() {
        int lines = 0;
        while (CurrentModal() == "story" && driver.CanClick("Button_next") && lines < 40) {
            Wait(1.5f);
            Click("Button_next");
            ++lines;
        }
        return lines;
    }
    standin::PlayedLevel* Played(const QString& level) {
        for (standin::PlayedLevel& played : AccountOf().campaign)
            if (played.level == level) return &played;
        return nullptr;
    }
};

TEST_F(CampaignRoadTest, ALevelIsReadSpentWonAndKept) {
    rig = [](standin::MatchSetup& setup) { MakeShort(setup); };
    SignIn();
    const int energy = AccountOf().profile.energy_available;
    OpenMap();
    Look("map");
    Click("Open_MM_Ysmay");
    ASSERT_TRUE(WaitForText("Level: 1 - 1"));
    EXPECT_TRUE(driver.Shows("ENERGY COST: 2"));
    Look("levels");

    Click("Button_Play");
    EXPECT_EQ(CurrentModal(), "UseEnergy");
    EXPECT_TRUE(driver.Shows("Do you want to use 2 energy to play this level?"));
    Look("use-energy");
    Click("Button_UseEnergy");
    ASSERT_EQ(CurrentModal(), "story");
    Wait(1.5f);
    Look("story");
    EXPECT_GE(ReadStory(), 3) << "two lines, and a tap that ends the conversation";

    ASSERT_TRUE(WaitForOwnMove());
    EXPECT_EQ(AccountOf().profile.energy_available, energy - 2);
    PlayToTheEnd();
    ASSERT_TRUE(WaitForText("Enjoying", 60));
    Click("Button_RateLater");
    ASSERT_TRUE(WaitForText("Exp: "));
    EXPECT_TRUE(driver.Shows("CAMPAIGN"));
    LeaveResults();
    ASSERT_TRUE(WaitForMenu("Campaign"));
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "story"; }));
    Wait(1.5f);
    Look("won-story");
    ReadStory();

    ASSERT_NE(Played("1-1-1"), nullptr);
    EXPECT_TRUE(Played("1-1-1")->won);
    EXPECT_GE(Played("1-1-1")->stars, 1);
    ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->currentSetup.highestLevel == 2; }));
    Wait(1);
    Look("after-win");
    EXPECT_EQ(CurrentMenu(), "Campaign");

    // Both programs start again, and the level is still won.
    KillServer();
    StartServer();
    Launch();
    ASSERT_TRUE(WaitForMenu("Main"));
    OpenMap();
    EXPECT_EQ(CampaignManager::Reference->currentSetup.highestLevel, 2);
    EXPECT_GE(CampaignManager::Reference->starInfos[0].starCount, 1);
}

}  // namespace
