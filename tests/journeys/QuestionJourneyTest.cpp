#include "engine/core/Scenes.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "prompts/queue/PromptScene.h"

using namespace prompts;

namespace {

constexpr int kRevealHero = 35, kTwoCardsOnDeck = 59;

/// Questions that the stand-in's rules ask, and judge.
class QuestionJourneyTest : public MatchJourney {
protected:
    /// Deals a hand of Stockels with these cards in front, and plays the first.
    void Raise(int question, const QStringList& cards) {
        // Must be set before Deal, which hands it the set-up. The cards are captured by value,
        // because the function outlives this call.
        rig = [cards](standin::MatchSetup& setup) {
            setup.scheme = 1;
            setup.rig.stacked = true;
            setup.customDecks.startingDeck = cards + QStringList(14, "Stockel");
            setup.customDecks.villainDeck = QStringList(10, "Wartling Rabble");
        };
        SignIn();
        Deal();
        driver.DoubleClick(PointOn(Board().hand[0].obj));
        ASSERT_TRUE(WaitUntil([=] { return Queue().IsCurrentPrompt(question); }));
    }

    void PickFromHand(int index) {
        Wait(0.5f);
        driver.Click(PointOn(Board().hand[index].obj));
        Click("CONFIRM");
        Wait(0.5f);
    }

    void ExpectPlayGoesOn() {
        // The long limit also serves the question that nobody answers, which has to run out first.
        ASSERT_TRUE(WaitUntil([] { return !Queue().isPromptActive(); }, 60));
        EXPECT_FALSE(Match().View().seats[0].prompt);
        ASSERT_TRUE(WaitForOwnMove());
        ExpectSameBoard();
        ExpectTidyTable();
        Move();
    }
};

}  // namespace

TEST_F(QuestionJourneyTest, ARefusedAnswerIsExplainedAndCanBeGivenAgain) {
    Raise(kRevealHero, {"Tea and Gossip", "Parlan", "Tea and Gossip"});
    // With the first card played, index 0 is Parlan, who is refused, and index 1 is the second Tea
    // and Gossip, which is accepted.
    PickFromHand(0);
    EXPECT_TRUE(Scenes::FindObject("GameBoardMessages")->Find<States>()->IsStateOn("Prompt"));
    EXPECT_TRUE(Queue().IsCurrentPrompt(kRevealHero));

    PickFromHand(1);
    EXPECT_EQ(Sent("promptResponse").size(), 2);
    EXPECT_EQ(Board().hand.size(), 6) << "the revealed hero draws a card";
    ExpectPlayGoesOn();
}

TEST_F(QuestionJourneyTest, AQuestionStaysOpenForEachOfItsAnswers) {
    Raise(kTwoCardsOnDeck, {"Rekindle", "Parlan", "Stockel", "Grey Ward"});
    PickFromHand(0);
    ASSERT_TRUE(Queue().IsCurrentPrompt(kTwoCardsOnDeck));
    Shot("second-answer");
    // Parlan has left the hand, so index 1 is now Grey Ward. With both put back, only Stockels
    // remain.
    PickFromHand(1);
    EXPECT_EQ(Match().View().seats[0].hand, QStringList(7, "Stockel"));
    ExpectPlayGoesOn();
}

TEST_F(QuestionJourneyTest, AnUnansweredQuestionEndsWhenItsTimeIsUp) {
    Raise(kTwoCardsOnDeck, {"Rekindle", "Parlan"});
    Wait(25);
    EXPECT_TRUE(Queue().IsCurrentPrompt(kTwoCardsOnDeck));
    Shot("time-running-out");
    ExpectPlayGoesOn();
    EXPECT_TRUE(Sent("promptResponse").isEmpty());
}

TEST_F(QuestionJourneyTest, AReconnectBringsBackTheRestOfAQuestion) {
    Raise(kTwoCardsOnDeck, {"Rekindle", "Parlan", "Stockel", "Grey Ward"});
    PickFromHand(0);
    // This reference turns false when its object is destroyed, which tells the rebuilt table from
    // the old one.
    const auto before = PromptManager::Reference;
    server->Drop(standin::Link::Game);
    ASSERT_TRUE(WaitUntil([&] { return !before && PromptManager::Reference && Queue().isCurrentPromptServer(); }, 40));

    // The text still names two cards, yet the one pick below completes the answer, since the first
    // was kept.
    EXPECT_TRUE(WaitForText("PUT 2 CARDS ON TOP OF YOUR DECK"));
    PickFromHand(1);
    EXPECT_EQ(Match().View().seats[0].hand, QStringList(7, "Stockel"));
    ExpectPlayGoesOn();
}
