// From the play menu through the map, the story and the energy question to a level, and back to its stars.

#include "campaign/CampaignJourney.h"
#include "campaign/story/StoryManager.h"
#include "foundation/text/TextRevealer.h"

namespace {

using CampaignRoadTest = CampaignJourney;

// The screens are checked against the server's own account at each step, so a level counts as kept
// only if both sides agree. The account is read directly, without a request from the client.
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
    // The question about the energy comes before the story, and the match is created only after
    // the story. The account can therefore be compared with the starting energy once the first
    // move is there.
    EXPECT_EQ(CurrentModal(), "UseEnergy");
    EXPECT_TRUE(driver.Shows("Do you want to use 2 energy to play this level?"));
    Look("use-energy");
    Click("Button_UseEnergy");
    ASSERT_EQ(CurrentModal(), "story");
    Wait(1.5f);
    Look("story");
    EXPECT_GE(ReadStory(), 3) << "two lines, and a tap that ends the conversation";

    ASSERT_TRUE(WaitForOwnMove());
    // The screen names the level 1 - 1, while the request names it 1-1-1 with the number of the
    // level within that world.
    EXPECT_EQ(LastSent(R"("levelSetup":"mastermind")"),
              R"({"privateMatch":"true","create":"true","levelSetup":"mastermind","level":"1-1-1"})");
    EXPECT_EQ(AccountOf().profile.energy_available, energy - 2);
    PlayToTheEnd();
    ASSERT_TRUE(WaitForText("Enjoying", 60));
    Click("Button_RateLater");
    ASSERT_TRUE(WaitForText("Exp: "));
    EXPECT_TRUE(driver.Shows("CAMPAIGN"));
    // A level is started as a private match, and its results are those of one, with the level's score.
    EXPECT_FALSE(driver.Shows("Training"));
    EXPECT_TRUE(driver.Shows("1st"));
    EXPECT_TRUE(driver.Shows("Score"));
    LeaveResults();
    ASSERT_TRUE(WaitForMenu("Campaign"));
    // The words for a win open by themselves once the map is back, so nothing is clicked for them.
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "story"; }));
    Wait(1.5f);
    Look("won-story");
    ReadStory();

    // The lines below follow this pointer, so a level without a record must end the test here.
    ASSERT_NE(Played("1-1-1"), nullptr);
    EXPECT_TRUE(Played("1-1-1")->won);
    EXPECT_EQ(AccountOf().lootBoxes, 1) << "a first win leaves a box on the road";
    // The quest is looked up by its id, 2, since its place in the list is not fixed by this test.
    // The check against the end must come before the iterator is used.
    const auto quest = std::ranges::find(AccountOf().quests, 2, &standin::QuestProgress::id);
    ASSERT_NE(quest, AccountOf().quests.end());
    EXPECT_EQ(quest->progress, 1) << "the daily quest to win a level advances";
    EXPECT_GE(Played("1-1-1")->stars, 1);
    ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->currentSetup.highestLevel == 2; }));
    Wait(1);
    Look("after-win");
    EXPECT_EQ(CurrentMenu(), "Campaign");

    // Both programs start again, and the level is still won.
    KillServer();
    // The server has to be up before the client is launched. The client then reaches the main menu
    // without SignIn, and what it shows of the level can only come from what was kept.
    StartServer();
    Launch();
    ASSERT_TRUE(WaitForMenu("Main"));
    OpenMap();
    EXPECT_EQ(CampaignManager::Reference->currentSetup.highestLevel, 2);
    EXPECT_GE(CampaignManager::Reference->starInfos[0].starCount, 1);
    EXPECT_TRUE(driver.CanClick("Button_LootBox")) << "the box left on the road is kept too";
}

// Two energy is exactly the cost of the first level, so the lost match leaves the bar at 0 and the
// refill has to be bought. Both amounts are set or noted before the sign-in.
TEST_F(CampaignRoadTest, ALostLevelStaysOpenAndEnergyThatRunsOutCanBeBoughtToPlay) {
    rig = [](standin::MatchSetup& setup) {
        // Seven twists and nothing to fight with: the scheme wins.
        setup.scheme = 1;
        setup.rig.stacked = true;
        setup.customDecks.villainDeck = QStringList(7, "Scheme Twist");
        setup.customDecks.startingDeck = QStringList(12, "Pocket Change");
        setup.customDecks.heroDeck = QStringList(40, "Pocket Change");
    };
    AccountOf().profile.energy_available = 2;
    const int gold = AccountOf().profile.gold;
    SignIn();
    PlayFirstLevel();
    ReadStory();
    ASSERT_TRUE(WaitForOwnMove());
    PlayToTheEnd();
    ASSERT_TRUE(WaitForText("Exp: ", 90));
    EXPECT_TRUE(driver.Shows("Defeat"));
    LeaveResults();
    ASSERT_TRUE(WaitForMenu("Campaign"));
    ASSERT_TRUE(WaitForText("Level: 1 - 1"));
    EXPECT_NE(CurrentModal(), "story") << "a loss has no words";
    // A loss leaves a record of the level too, which is why it can be read here, but not one
    // marked as won.
    EXPECT_FALSE(Played("1-1-1")->won);
    EXPECT_EQ(AccountOf().profile.energy_available, 0);

    Click("Button_NeedEnergy");
    ASSERT_TRUE(WaitForText("Refill and play for 50 gold?"));
    Look("refill");
    Click("MessageWindow.confirmButton");
    // Buying the refill leads straight to the story, without the question about using energy.
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "story"; }));
    ReadStory();
    ASSERT_TRUE(WaitForOwnMove());
    EXPECT_EQ(AccountOf().profile.gold, gold - 50);
    // The refill fills the bar and the level then takes its 2, so a most of 10 leaves 8.
    EXPECT_EQ(AccountOf().profile.energy_available, AccountOf().profile.max_energy - 2);
}

TEST_F(CampaignRoadTest, ATapWhileALineIsTypedCompletesItAndTheSkipStartsTheLevel) {
    SignIn();
    PlayFirstLevel();
    const StoryManager& story = *StoryManager::Reference;
    // The conversation is picked by the level index, which is valid only after the level has been
    // chosen, so it is read after PlayFirstLevel.
    const Conversation& words = story.levelConversations[story.currentLevelIndex];
    // The tap must fall while the line is still being typed. On a finished line it would go on to
    // the next character instead.
    ASSERT_TRUE(WaitUntil([] { return StoryManager::Reference->textRevealer->IsRevealing(); }));
    Click("Button_next");
    EXPECT_TRUE(driver.Shows(words.characterStatements[0].statements[0].statement)) << "the whole line at once";
    EXPECT_FALSE(words.characterStatements[1].characterFinished) << "and no further";
    Wait(1.5f);
    Click("Button_next");
    // The second line is still being typed when it is looked for, so its first 20 characters are
    // enough.
    ASSERT_TRUE(WaitForText(words.characterStatements[1].statements[0].statement.left(20)));

    Click("Button_Skip");
    ASSERT_TRUE(WaitForOwnMove());
    // Skipping ends the words and starts the level in one go, and it must create one match, not
    // two.
    EXPECT_EQ(Sent("levelSetup\":\"mastermind").size(), 1);
    EXPECT_EQ(story.lastPlayedLevel, "1-1");
}

}  // namespace
