// The score during a match, and the results after it.

#include "campaign/rewards/RewardManager.h"
#include "engine/picture/Picture.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/StateSequence.h"
#include "foundation/states/States.h"
#include "lobby/LobbyJourney.h"
#include "lobby/results/MatchResults.h"
#include "lobby/score/GameStarManager.h"
#include "lobby/score/ScoreTracker.h"
#include "lobby/score/Stat_Score.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"

using testing::ElementsAre;

namespace {

// Checks the score shown during a match and the results after it. ShowResults turns a JSON record
// into a GameOver, hands it to the current GameState and waits until the reveal has run out, so a
// match must have been dealt before. Statistics arrive in a message of their own, which the tests
// push before the results are shown. The last test needs no match and decodes reward texts
// directly.
class ResultsTest : public LobbyJourney {
protected:
    void ShowResults(const QString& record) {
        GameState::Reference->ShowMatchResults(json::Read<GameOver>(record));
        ASSERT_TRUE(WaitUntil([] { return Results().showResultsSequence->sequenceObjects.empty(); }, 20));
    }
    static MatchResults& Results() { return *MatchResults::Reference; }
    // A star whose object is inactive reads as hidden, whatever state it holds, so the list tells
    // what the player sees.
    static QStringList Lit(const List<Ref<States>>& stars) {
        QStringList looks;
        for (const auto& star : stars) looks << (star->Object()->IsActive() ? star->currentState : "hidden");
        return looks;
    }
};

TEST_F(ResultsTest, TheScoreTrackerFollowsAMatch) {
    rig = [](standin::MatchSetup& setup) {
        // A threshold of 0 hides its star. The opening 97 is above both 60 and 95, and the later
        // 93 is still above 60 but below 95, so the last star goes out.
        setup.starScores = {0, 60, 95};
        setup.scheme = 6;
        // With nothing but twists in the villain deck, the loss of points in a turn does not
        // depend on the draw.
        setup.customDecks.villainDeck = QStringList(7, "Scheme Twist");
    };
    SignIn();
    Deal();
    const Stat_Score& score = *Stat_Score::Reference;
    EXPECT_EQ(score.statText->Text(), "97");
    EXPECT_THAT(Lit(score.starStates), ElementsAre("hidden", "on", "on"));

    EndTurn();
    // The change is shown for a while only, so it is caught here, before the wait for the next own
    // move.
    ASSERT_TRUE(WaitUntil([&] { return score.effectorText->IsLive(); }, 20));
    EXPECT_TRUE(score.effectorText->Text().startsWith('-'));
    Look("score-change");
    ASSERT_TRUE(WaitForOwnMove());
    EXPECT_EQ(score.statText->Text(), "93");
    // 93 points out of 100 fill the bar to 0.93.
    EXPECT_FLOAT_EQ(score.oldScoreBar->Fill(), 0.93f);
    EXPECT_THAT(Lit(score.starStates), ElementsAre("hidden", "on", "off"));

    Click("Button_Score");
    ASSERT_TRUE(WaitForText("(-7)"));
    Look("score-tracker");
    const ModalState_ScoreInfo& modal = *ModalState_ScoreInfo::Reference;
    EXPECT_EQ(modal.schemeTwist->valueText->Text(), "2");
    EXPECT_EQ(modal.totalTurns->modText->Text(), "(-1)");
    EXPECT_EQ(modal.wounds->modText->Text(), "");
    Click("Button_Close");

    // A score message that says the match is over must not open the score window.
    PushGame(R"({"messageId":"scoreTracker","score":50,"gameOver":true})");
    EXPECT_EQ(CurrentModal(), "");
    // From 93 to 93 is no change and must prompt nothing. From 93 to 96 prompts the difference, 3,
    // with the name taken from behind the underscore.
    PushGame(R"({"messageId":"updateScore","from":"93_Luck","to":93})");
    EXPECT_FALSE(PromptManager::Reference->isPromptActive());
    PushGame(R"({"messageId":"updateScore","from":"93_Luck","to":96})");
    EXPECT_TRUE(WaitForText("+3 Luck"));
}

TEST_F(ResultsTest, AFullTableShowsPlacesRewardsAndWhatTheStatisticsHold) {
    SignIn();
    Deal(5);
    PushGame(R"({"messageId":"stats","matchTime":125000,"pDeckCounts":[12,13,14,15,16],"cardsKoed":[1],
        "totalRecruitPlayed":[100,200,300,400,500]})");
    // Announced before the results are built, because the reward "many gold" in the record has no
    // number in front and will be reported as an error.
    ExpectError("A reward has no count");
    ShowResults(R"({"win":true,"tie":true,"lobbyType":9,"gameOverReason":"The villain deck ran out.",
        "playerPlacement":["Ann","Bot Alder","Nobody","Bot Birch","Bot Cedar"],"victoryPoints":[30,21,9,4],
        "prevXp":100,"currXp":160,"maxXp":150,"level":4,"levelUp":true,"silverAmount":100,"reward":"many gold",
        "campaignReward":"Owned","winBonus":"25 gold","tierReward":[{"reward":""},{"reward":"1 Vosk_chest"}]})");
    Look("results-table");
    for (const char* text :
         {"Draw", "5th", "Nobody", "60 xp", "100 silver", "BONUS", "1 Vosk chest", "Level up!", "Exp: 160/150"}) {
        EXPECT_TRUE(driver.Shows(text)) << text;
    }
    // The xp, the silver, the win bonus and the chest make four cells. The reward without a count,
    // the one already owned and the empty tier add none.
    EXPECT_EQ(Results().rewardCells.size(), 4);
    EXPECT_EQ(Results().xpSteps.front(), 102);
    // 160 of 150 would be more than full, so the bar stops at 1 while the text still shows both
    // numbers.
    EXPECT_EQ(Results().xpBar->Fill(), 1);
    // The record says both win and tie, and the tie decides: it does not count towards asking for
    // a rating.
    EXPECT_FALSE(Preferences::Has("RateBoxCount")) << "a draw is no win";

    Click("Button_Statistics");
    Look("statistics");
    // 125000 milliseconds are 125 seconds, or 2 minutes and 5 seconds.
    EXPECT_TRUE(driver.Shows("2:05"));
    // The first player has a figure in all three lists. The list of cards KOed ends after one
    // entry, so the fifth player has one row fewer.
    EXPECT_EQ(Results().playerStats[0]->ChildCount(), 3);
    EXPECT_EQ(Results().playerStats[4]->ChildCount(), 2);
}

TEST_F(ResultsTest, APlaceOrFigureThatCannotBeReadLeavesTheOthersOnTheirRows) {
    SignIn();
    Deal(3);
    const auto texts = [](const Ref<SceneObject>& column) {
        QStringList shown;
        for (const auto& label : column->FindAll<Label>(true)) shown << label->Text();
        return shown;
    };
    // Each figure goes with the player at its place in the match's names.
    PushGame(R"({"messageId":"stats","matchTime":60000,"pDeckCounts":[12,"many",14],"cardsKoed":[1,{"n":2},3]})");
    // The middle name and the middle points are unreadable. They must leave a gap, or Bot Birch
    // and his 9 points would move up from the third row to the second.
    ShowResults(R"({"lobbyType":0,"playerPlacement":["Bot Alder",{"name":"Eve"},"Bot Birch"],)"
                R"("victoryPoints":[30,"lots",9]})");
    const auto row = [](int place, const char* part) {
        return Results().playerPlacement[place]->GetObject(part).As<Label>()->Text();
    };
    EXPECT_EQ(row(2, "name_text"), "Bot Birch");
    EXPECT_EQ(row(2, "vp_text"), "9");
    EXPECT_EQ(row(1, "name_text"), "");
    EXPECT_EQ(row(1, "vp_text"), "") << "points that cannot be read show none";
    Look("results-unread-place");

    Click("Button_Statistics");
    // Unlike a list that is too short, an unreadable entry in the middle still takes up its row,
    // so the columns stay level.
    EXPECT_EQ(Results().playerStats[1]->ChildCount(), Results().playerStats[0]->ChildCount())
        << "a figure that cannot be read keeps its row";
    EXPECT_TRUE(texts(Results().playerStats[2]).contains("14"));
    EXPECT_TRUE(texts(Results().playerStats[2]).contains("3"));
    // 14 belongs to the third player and would turn up here if the unreadable figure before it
    // were skipped.
    EXPECT_FALSE(texts(Results().playerStats[1]).contains("14"));
}

TEST_F(ResultsTest, ACampaignLevelShowsItsStarsAndASpectatorGetsNothing) {
    SignIn();
    Deal();
    GameState& match = *GameState::Reference;
    // Turns an ordinary dealt match into a campaign level watched by a spectator, without playing
    // up to one.
    match.isCampaignGame = match.gameStateData.campaign = match.gameStateData.isSpectator = true;
    match.gameStateData.starVPs = {50, 70, 90};

    GameStarManager& bar = *GameStarManager::Reference;
    // With the stars all at 0 the bar has no length to measure against, and its fill must come out
    // as 0.
    bar.SetStarPositions({0, {0, 0}});
    bar.UpdateVPBar(3);
    EXPECT_EQ(bar.vpBar->Fill(), 0);
    bar.SetStarPositions({0, {5, 10, 20}});
    // 10 points reach the stars at 5 and 10, which gives state 2, and are half of the last
    // position, 20.
    bar.UpdateVPBar(10);
    EXPECT_EQ(bar.starStates->currentStateIndex, 2);
    EXPECT_EQ(bar.vpBar->Fill(), 0.5f);
    Look("victory-bar");

    ShowResults(R"({"lobbyType":4,"playerPlacement":["Ann"],"victoryPoints":[7],"score":70,"playerUsedPowerUp":true})");
    Look("results-campaign");
    // 70 points against 50, 70 and 90: reaching a threshold exactly lights its star.
    EXPECT_THAT(Lit(Results().starStateList), ElementsAre("on", "on", "off"));
    EXPECT_TRUE(driver.Shows("Defeat"));
    EXPECT_TRUE(driver.Shows("power-up"));
    EXPECT_FALSE(driver.Shows("1st"));
    EXPECT_TRUE(Results().rewardCells.empty());
}

TEST_F(ResultsTest, TheRatingIsAskedForAfterTheFirstWinAndEveryTenthUntilDeclined) {
    SignIn();
    Deal();
    // Longer frames get through the 22 reveals below in fewer steps.
    frameSeconds = 0.25f;
    List<int> asked;
    for (int wins = 1; wins <= 22; ++wins) {
        ShowResults(R"({"win":true})");
        if (CurrentModal() != "RateBox") continue;
        asked.push_back(wins);
        Click(wins == 1 ? "Button_RateLater" : "Button_RateNever");
    }
    // The second request comes ten wins after the first. A third would be due at 21, so running on
    // to 22 shows that declining lasts.
    EXPECT_THAT(asked, ElementsAre(1, 11));
}

TEST_F(ResultsTest, RewardTextsAreDecoded) {
    Launch();
    // Text, amount, label and picture. A text without a count stands for 1, an unknown number has
    // neither label nor picture, an unknown word keeps its label, and a doubled space yields an
    // amount of 0 and nothing else.
    const std::tuple<QString, int, QString, QString> cases[] = {
        {"25 gold", 25, "gold", "Rewards/gold"},
        {"energy_available", 1, "energy", "Rewards/energy slot"},
        {"2 plusOneDraw", 2, "+1 Draw", "InGameItems/7003"},
        {"3 hero_piece_magic", 3, "hero piece", "Type/magic"},
        {"70000", 1, "avatar", "Avatars/70000"},
        {"1234", 1, "", ""},
        {"140001", 1, "", ""},
        {"4 pebbles", 4, "pebbles", ""},
        {"5  gold", 0, "", ""},
    };
    for (const auto& [text, amount, label, picture] : cases) {
        const RewardData reward = RewardManager::GetRewardData(text);
        EXPECT_EQ(reward.rewardAmount, amount) << text;
        EXPECT_EQ(reward.rewardType, label);
        EXPECT_EQ(reward.rewardImage.Path().toLower(), picture.toLower());
    }
    EXPECT_EQ(RewardManager::GetRewardData("1 xp", "daily").rewardType, "xp\ndaily");
    // A hero piece must say of which kind it is. Without that it throws instead of giving half a
    // reward.
    EXPECT_THROW(RewardManager::GetRewardData("1 hero_piece"), StepError);
}

}  // namespace
