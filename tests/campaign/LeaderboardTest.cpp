// The campaign's leaderboard: the player's neighbourhood, a tier's list, and how far the player is into the tier.

#include "campaign/CampaignJourney.h"
#include "campaign/leaderboard/CampaignLeaderboard.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"

namespace {

using LeaderboardTest = CampaignJourney;

// A player's score is the sum over the levels played, so Ann has 90 + 60 = 150 and Bob 30. That
// puts Ann in silver and Bob below bronze, and leaves the bronze list empty.
TEST_F(LeaderboardTest, TheOwnTierFillsItsPartOfTheBarAndEachTierListsItsPlayers) {
    AccountOf("Bob").campaign = {{"1-1-1", 30, 2, true}};
    AccountOf().campaign = {{"1-1-1", 90, 3, true}, {"1-1-2", 60, 1, true}};
    SignIn();
    OpenMap();
    Click("Button_Leaderboard");
    ASSERT_EQ(CurrentModal(), "CampaignLeaderboard");
    ASSERT_TRUE(WaitForText("Bob"));
    EXPECT_TRUE(driver.Shows("My Rank"));
    EXPECT_TRUE(driver.Shows("1 - 2 score"));
    const CampaignLeaderboard& board = *CampaignLeaderboard::Reference;
    for (const Ref<SceneObject>& cell : board.leaderBoardCells) {
        const QString name = cell->Descendant("Text_Name").As<Label>()->Text();
        EXPECT_EQ(cell->property("own").toBool(), name == "Ann") << name.toStdString() << ": only the player's own row";
    }
    EXPECT_EQ(board.tier, "silver");
    EXPECT_EQ(board.myVP, 150);
    // The bar has six equal parts, and silver is the third, so two are full. Bronze ends at 119,
    // so silver starts at 120, and Ann's 150 is 30 into a tier 120 wide, a quarter of the third
    // part. The fill is 0.375.
    EXPECT_FLOAT_EQ(board.tierVPMask->Fill(), 2 / 6.0f + 0.25f / 6);
    EXPECT_TRUE(driver.Shows("600 + score")) << "the top tier has no upper bound";
    Wait(0.5f);
    Look("leaderboard");

    Click("Tab_bronze");
    ASSERT_TRUE(WaitForText("40 - 119 score"));
    EXPECT_EQ(board.leaderBoardCells.size(), 0) << "Bob's 30 is below bronze";
    EXPECT_TRUE(WaitForText("Refresh in: "));
    Click("Tab_silver");
    // The bronze list was empty, so a single row shows that the silver one has arrived.
    ASSERT_TRUE(WaitUntil([&] { return board.leaderBoardCells.size() == 1; }));
    EXPECT_TRUE(driver.Shows("Ann"));

    // A tier's own panel opens its tab too, and another stage has its own board.
    Click("Button_Tier_unranked");
    ASSERT_TRUE(WaitUntil([&] { return driver.Shows("Bob") && board.currentTier == "unranked"; }));
    Click("Button_LeaderboardStages");
    Click("Stage 2 - The Eight, Epic");
    // The stage is read from the data received, so the empty board checked next is the epic
    // stage's own answer and not a board still waiting for it.
    ASSERT_TRUE(WaitUntil([&] { return board.currentData.stage == 2; }));
    EXPECT_EQ(board.leaderBoardCells.size(), 0) << "nobody has played the epic stage";
    EXPECT_FALSE(driver.CanClick("Stage 2 - The Eight, Epic")) << "the choice closes";
}

}  // namespace
