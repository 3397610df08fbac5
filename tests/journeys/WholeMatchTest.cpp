#include "board/model/Gameboard.h"
#include "board/motion/AnimationManager.h"
#include "engine/core/Scenes.h"
#include "journeys/MatchJourney.h"
#include "match/player/Player.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "net/connection/Network.h"
#include "net/signin/Login.h"
#include "prompts/queue/PromptManager.h"
#include "standin/lobby/Matches.h"

using standin::MatchSetup;
using standin::Verdict;

namespace {

/// A strong deck against the usual villains, so that a whole match takes a few turns.
void GiveHeadStart(MatchSetup& setup) {
    setup.customDecks.startingDeck =
        QStringList(5, "Stockel") + QStringList(5, "Parlan") + QStringList(2, "Gate Breaker");
}

class WholeMatch : public MatchJourney, public testing::WithParamInterface<float> {
protected:
    void SetUp() override {
        MatchJourney::SetUp();
        SignIn();
        // GetParam() is 0.5, 1 or 2, from the suite's list of speeds at the end of the class's
        // tests.
        AnimationManager::Reference->SetAnimationSpeed(GetParam());
    }

    void StartAlone() {
        for (const char* button : {"ButtonManager_MainMenu.playButton", "Mode_Training", "Button_QuickStart"})
            Click(button);
    }

    void StartWithBots(int bots) {
        for (const char* button :
             {"ButtonManager_MainMenu.playButton", "Mode_Friends", "Button_SetUpFriends", "Button_StartMatch"})
            Click(button);
        // The bots join one by one before the lobby starts, with half a second between them. Four
        // bots and the player make the five seats that IsPlayedWithFourBots expects.
        for (int bot = 0; bot < bots; ++bot) {
            Click("Button_AddBot");
            Wait(0.5f);
        }
        Click("Button_StartLobby");
    }

    void ExpectEnd(Verdict verdict) {
        // The next line dereferences the outcome, so a match without one must stop here. A fatal
        // assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(Match().Outcome());
        EXPECT_EQ(Match().Outcome()->verdict, verdict);
        // The rating prompt may or may not come up; its absence is no failure, but left open it
        // would stand before the results.
        if (WaitUntil([&] { return driver.CanClick("Button_RateLater"); })) Click("Button_RateLater");
        Wait(4);
        Shot("results");
        LeaveResults();
        EXPECT_EQ(CurrentMenu(), "Play");
        // Holds for the whole match: no message with this text may have gone out at any time.
        EXPECT_THAT(Sent("clientLogs"), testing::IsEmpty());
    }
};

TEST_P(WholeMatch, IsWonAlone) {
    rig = GiveHeadStart;
    StartAlone();
    PlayToTheEnd();
    // Exactly 20 would fail; the bound keeps a match that was hardly compared with the server's
    // from passing as a win.
    EXPECT_GT(comparisons, 20);
    ExpectEnd(Verdict::Win);
}

TEST_P(WholeMatch, IsLostAlone) {
    rig = [](MatchSetup& setup) {
        setup.scheme = 6;
        setup.rig.stacked = true;
        // Eleven cards, eight of them twists, so that the same PlayToTheEnd that wins elsewhere
        // ends in a loss here.
        setup.customDecks.villainDeck =
            QStringList{"Bog Ogre", "Villager", "Master Strike"} + QStringList(8, "Scheme Twist");
    };
    StartAlone();
    PlayToTheEnd();
    ExpectEnd(Verdict::Loss);
}

TEST_P(WholeMatch, IsPlayedWithFourBots) {
    rig = GiveHeadStart;
    StartWithBots(4);
    PlayToTheEnd();
    EXPECT_EQ(Match().View().seats.size(), 5);
    EXPECT_GT(Match().View().turnNumber, 5);
    // Who wins among five is left open. The match's own verdict is handed in, so what counts here
    // is the results screen and the way back to the play menu.
    ExpectEnd(Match().Outcome()->verdict);
}

// Names each run by its speed: 0.5 gives Slow, 1 Normal and 2 Fast. GoogleTest wants these names
// unique, so a fourth speed such as 3 would need a name of its own.
INSTANTIATE_TEST_SUITE_P(AtSpeed, WholeMatch, testing::Values(0.5f, 1.f, 2.f), [](const auto& speed) {
    return speed.param < 1 ? "Slow" : speed.param > 1 ? "Fast" : "Normal";
});

class InterruptedMatch : public MatchJourney {
protected:
    void SetUp() override {
        MatchJourney::SetUp();
        SignIn();
        AnimationManager::Reference->SetAnimationSpeed(2);
    }

    // The turn as the server's match counts it, not as the client shows it.
    int Turn() { return Match().View().turnNumber; }
};

TEST_F(InterruptedMatch, IsRebuiltMidTurnAndGoesOn) {
    Deal(2);
    // Three cards played in turn 3 give the rebuilt table something to restore that a fresh turn
    // would not have.
    PlayUntil([&] { return Turn() == 3 && Gameboard::Reference->played.size() == 3; });
    const Ref<GameState> before = GameState::Reference;

    server->Drop(standin::Link::Game);
    // Both halves are needed: the old state must be gone and a new one in place, as there may be a
    // moment with neither.
    ASSERT_TRUE(WaitUntil([&] { return !before && GameState::Reference; }, 40));
    ASSERT_TRUE(WaitForOwnMove());
    EXPECT_EQ(Gameboard::Reference->played.size(), 3);
    ExpectSameBoard();
    ExpectTidyTable();

    PlayUntil([&] { return Turn() == 5; });
    // Repeats the condition, so that play which stopped short of turn 5 fails here.
    EXPECT_EQ(Turn(), 5);
}

TEST_F(InterruptedMatch, IsRebuiltOnceThoughATacticWasPickedOnTheLostLine) {
    rig = GiveHeadStart;
    Deal();
    const auto mayAttackTheMastermind = [&] { return Match().Advice(0)->contains("attackMastermind"); };
    PlayUntil(mayAttackTheMastermind);
    ASSERT_TRUE(mayAttackTheMastermind());
    driver.DoubleClick(PointOn(Gameboard::Reference->mastermind));
    ASSERT_TRUE(WaitUntil([&] { return driver.CanClick("Cardback"); }, 5));
    // Until the tactics have come to rest.
    Wait(1);
    const Ref<GameState> before = GameState::Reference;
    // Counted before the cut, so that only the sign-ins caused by it are measured at the end.
    const int signIns = requests.filter(R"("login":true)").size();

    // The tactic is picked just as the line breaks, before the client can know: the pick goes down the lost line, and
    // word of that comes while the client signs in again, which waits here for the master to name the game server.
    server->faults.holdAnswers = true;
    server->Drop(standin::Link::Game);
    // Counts what the client's log says it sent, because this pick goes down a line that is
    // already cut.
    const auto picks = [&] { return logLines.filter(R"(SEND Game: {"game": true, "attackMastermind")").size(); };
    const auto picksBefore = picks();
    Click("Cardback");
    ASSERT_TRUE(WaitUntil([&] { return picks() > picksBefore; }, 1));
    Wait(0.5f);
    // The hold is lifted before the held answers go out, so that later requests are answered at
    // once.
    server->faults.holdAnswers = false;
    server->AnswerHeld();
    ASSERT_TRUE(WaitUntil([&] { return !before && GameState::Reference; }, 40));
    const Ref<GameState> rebuilt = GameState::Reference;

    // At the rebuilt table the attack is made again, as soon as the table lets the player act.
    ASSERT_TRUE(WaitForOwnMove());
    ASSERT_TRUE(mayAttackTheMastermind());
    const auto attacksBefore = Sent("attackMastermind").size();
    driver.DoubleClick(PointOn(Gameboard::Reference->mastermind));
    ASSERT_TRUE(WaitUntil([&] { return driver.CanClick("Cardback"); }, 5)) << "no tactic to pick";
    // Past the moment at which a sign-in that met trouble would start again.
    Wait(4);
    EXPECT_TRUE(rebuilt && GameState::Reference == rebuilt) << "the table was built a second time";
    ASSERT_TRUE(driver.CanClick("Cardback")) << "the tactics went with the table";
    driver.Click("Cardback");
    EXPECT_TRUE(WaitUntil([&] { return Sent("attackMastermind").size() > attacksBefore; }, 3));
    ASSERT_TRUE(WaitForOwnMove());
    // With one sign-in before the cut, three are expected now; a restarted sign-in would make it
    // more.
    EXPECT_EQ(requests.filter(R"("login":true)").size(), signIns + 2) << "one sign-in on each connection";
    ExpectSameBoard();
}

TEST_F(InterruptedMatch, ThatEndedMeanwhileLeavesNoDeadBoard) {
    Deal();
    // The matches are removed before the line drops, so that the client finds nothing to return to
    // when it signs in again.
    server->Get<standin::Matches>().All().clear();
    server->Drop(standin::Link::Game);
    EXPECT_TRUE(WaitUntil([] { return !Scenes::IsLoaded("Game") && CurrentMenu() == "Main"; }, 40));
    EXPECT_FALSE(GameScene::Reference->inGame);
}

TEST_F(InterruptedMatch, ThatEndedWhileTheLineWasDeadShowsItsResultsAtTheSameTable) {
    rig = [](MatchSetup& setup) { setup.allowCheats = true; };
    Deal();
    PlayUntil([&] { return Turn() == 2; });
    const Ref<GameState> before = GameState::Reference;
    // The stand-in talks on into a line that carries nothing, until the client takes it for lost.
    server->Silence(standin::Link::Game);
    // Given straight to the match for seat 0, since the client's line is dead. The rig above
    // allows the cheat that ends the game.
    Match().Handle(0, boost::json::object{{"game", true}, {"cheats", true}, {"gameOver", true}});
    if (WaitUntil([&] { return driver.CanClick("Button_RateLater"); }, 60)) Click("Button_RateLater");
    ASSERT_TRUE(WaitForText("Exp: ", 30));
    EXPECT_TRUE(driver.Shows("Victory"));
    EXPECT_TRUE(before && GameState::Reference == before) << "no table is built anew for a match that is over";
    Shot("results-after-cut");
    LeaveResults();
    EXPECT_EQ(CurrentMenu(), "Play");
}

TEST_F(InterruptedMatch, IsFoundAgainAfterARestart) {
    Deal();
    PlayUntil([&] { return Turn() == 2; });
    // Neither SignIn nor Deal follows: the restarted client has to find its way back to the
    // running match by itself.
    Launch();
    ASSERT_TRUE(WaitForOwnMove());
    ExpectTidyTable();
    PlayUntil([&] { return Turn() == 3; });
    EXPECT_EQ(Turn(), 3);
}

TEST_F(InterruptedMatch, GoesOnWhenTheTurnsTimeIsUp) {
    rig = [](MatchSetup& setup) { setup.turnSeconds = 20; };
    Deal(2);
    // With one card played and another selected.
    Move();
    driver.Click(PointOn(Gameboard::Reference->hand[0].obj));
    // Nothing is played after the selection, so only the 20-second limit can end the turn; 40
    // seconds leave it twice that.
    ASSERT_TRUE(WaitUntil([&] { return Turn() == 2; }, 40));
    PlayUntil([&] { return Turn() == 5; });
    EXPECT_EQ(Turn(), 5);
}

TEST_F(InterruptedMatch, IsFollowedByASpectatorWhoJoinsLate) {
    MatchSetup setup;
    // Bob never acts, so short limits keep the turns coming.
    setup.turnSeconds = setup.promptSeconds = 5;
    standin::Matches& matches = server->Get<standin::Matches>();
    matches.Start(setup, {nullptr, nullptr, &AccountOf("Bob")});
    standin::HostedMatch& hosted = matches.All().back();
    // Bob is at the table, but lets his time run out.
    ASSERT_TRUE(WaitUntil([&] { return hosted.match->View().turnNumber == 2; }, 200));
    Network::Reference->SendToGameServer(R"({"game":true,"spectatorMode":true,"spectateMatch":true,"matchId":1})");
    ASSERT_TRUE(WaitUntil([] { return bool(GameState::Reference); }));

    for (int turn = 3; turn <= 9; ++turn) {
        // Uses >= because a turn may pass before the wait sees it. Boards are compared only with
        // no prompt open, for turns 3 to 9.
        ASSERT_TRUE(WaitUntil([&] { return Turn() >= turn && !PromptManager::Reference->isPromptActive(); }, 200));
        ExpectSameBoard();
    }
    ExpectTidyTable();
    Shot("spectator");
}

TEST_F(InterruptedMatch, IsQuitAndAnotherBegins) {
    Deal();
    PlayUntil([&] { return Turn() == 2; });
    // With a card still in the air.
    driver.DoubleClick(PointOn(Gameboard::Reference->hand[0].obj));
    Click("UIGameButtons.settingsButton");
    Click("UIGameButtons.exitGameButton");
    Click("Yes");
    ASSERT_TRUE(WaitUntil([] { return !Scenes::IsLoaded("Game"); }));
    // Exactly these two messages, the game's before the queue's.
    EXPECT_THAT(Sent(R"("quit":true)"),
                testing::ElementsAre(R"({"game":true,"quit":true})", R"({"queue":true,"quit":true})"));
    EXPECT_EQ(Scenes::Active(), "Menu");
    // Leaves time for anything still pending from the old match, such as the card in the air, to
    // show itself before the next is dealt.
    Wait(5);

    Deal(2, 1);
    PlayUntil([&] { return Turn() == 4; });
    EXPECT_EQ(Turn(), 4);
}

}  // namespace
