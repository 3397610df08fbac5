/*
 * Works the controls around the board by pointer or by direct call, and checks what goes to the
 * server and what shows on screen. A test changes the snapshot before Resume, which sends it, then
 * acts, lets time pass, and reads the recorded requests or asks the driver what is visible.
 * Expected requests are whole JSON texts, so key order and spacing count.
 */
#include "board/BoardTest.h"
#include "board/bar/InGameItem.h"
#include "board/piles/ViewPiles.h"
#include "engine/stage/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class BarTest : public BoardTest {
protected:
    int TurnsEnded() const { return requests.count(R"({"game":true,"endTurn":true,"rest":false})"); }
};

}  // namespace

TEST_F(BarTest, OnlyAnUnbrokenHoldEndsTheTurnAndItDoesSoEveryTurn) {
    snapshot.restCheck = false;
    Resume();
    // Three holds of 0.25 make 0.75 in all; the time held must not carry over from one press to
    // the next.
    for (int tap = 0; tap < 3; ++tap) driver.Hold("Button_EndTurn", 0.25f);
    EXPECT_EQ(TurnsEnded(), 0);

    for (int turn = 1; turn <= 2; ++turn) {
        driver.Hold("Button_EndTurn", 1.5f);
        EXPECT_EQ(TurnsEnded(), turn);
        // Hands the turn back to seat 0, so the second pass shows that the button works again
        // after it has been used once.
        Send(R"({"messageId": "nextTurn", "nextTurn": true, "playerTurn": 0, "turnTimer": 60,
                 "villainDraw": "Scheme Twist", "city": ["", "", "", "", ""], "pDeckCounts": [5, 5, 5]})");
        Settle();
    }
}

TEST_F(BarTest, LettingGoEndsTheHoldEvenIfTheButtonHasGoneOutOfUse) {
    snapshot.restCheck = false;
    Resume();
    const QPointF button = driver.Locate("Button_EndTurn");
    driver.Press(button);
    PromptManager::Reference->AddPrompt(Prompt(step::ShuffleDeck));
    Step();
    // The button has to be out of use while still pressed, or the release below would prove
    // nothing about that case.
    ASSERT_FALSE(Board().endTurnButton->IsInteractable());
    driver.Release(button);
    Settle();
    EXPECT_EQ(TurnsEnded(), 0);
}

TEST_F(BarTest, ThePileViewerShowsEachPileOfEachSeat) {
    Resume();
    Click("View Piles Button");
    Click("Cora");
    Wait(0.2f);
    // Cora is the third of the snapshot's usernames, hence player 2.
    EXPECT_THAT(requests, Contains(R"({"game":true,"getPiles":true,"playerId":2})"));

    // The discard pile is left empty because it is the one shown first, which brings up the text
    // for an empty pile. The cards checked below lie in different piles, so each can be clicked
    // only once its own tab is open.
    Send(R"({"messageId": "allPiles", "discardPile": [], "victoryPile": ["Storm Ram", "Town Crier"],
             "koPile": ["Bitter Tithe"], "escapePile": ["Toll Raider"], "deckSize": 7})");
    Wait(0.2f);
    EXPECT_TRUE(driver.Shows("There are no cards in this pile."));
    for (const auto& [tab, card] :
         {std::pair{"Tab_Victory", "Town Crier"}, {"Tab_KO", "Bitter Tithe"}, {"Tab_Escape", "Toll Raider"}}) {
        EXPECT_FALSE(driver.CanClick(card)) << card;
        Click(tab);
        Wait(0.2f);
        EXPECT_TRUE(driver.CanClick(card)) << card;
    }
    Click("Button_ClosePiles");
    EXPECT_FALSE(driver.CanClick("Toll Raider"));
}

TEST_F(BarTest, APileThatTheServerAsksAboutStaysOpenAndCanBeLookedUnder) {
    Resume();
    Send(R"({"messageId": "prompt", "prompt": 19, "iterations": 1, "timer": 30, "card": "Bog Ogre",
             "discard": ["Bitter Tithe", "Stockel"]})");
    Wait(0.5f);
    Shot("piles-prompt");
    auto& piles = *ViewPiles::Reference;
    // The server's question is still unanswered, so this call must leave the pile open.
    piles.CloseMenu(true);
    EXPECT_TRUE(driver.CanClick("Bitter Tithe"));

    const QPointF button = driver.Locate("Button_ViewBoard");
    driver.Press(button);
    // The piles' camera rests just as long as the button is held, which uncovers the board;
    // letting go brings the piles back.
    EXPECT_FALSE(piles.viewPilesCamera->IsDrawing());
    Shot("piles-peek");
    driver.Release(button);
    EXPECT_TRUE(piles.viewPilesCamera->IsDrawing());
}

TEST_F(BarTest, APowerUpTileAsksTheServerForItsUse) {
    Resume();
    const auto tile = The<InGameItem>();
    tile->Initialize("7003", 2, 2);
    tile->ConfirmUseItem(2);
    Wait(0.2f);
    EXPECT_THAT(requests, Contains(R"({"game":true,"usePowerUp":true,"powerUp":"plusOneDraw","amount":2})"));
}

TEST_F(BarTest, EachWindowOpensAndCloses) {
    // Must be set before Resume, as the match is built from the snapshot sent there.
    snapshot.enablePowerUp = true;
    Resume();
    for (const auto& [button, title] : {std::pair{"Button_Learn", "How to Play"},
                                        {"Button_Summary", "Match Summary"},
                                        {"Button_PowerUps", "Power-Ups"},
                                        {"Button_Settings", "match id: 12"}}) {
        Click(button);
        Wait(0.3f);
        EXPECT_TRUE(driver.Shows(title)) << title;
        Shot(button);
        Click("Button_Close");
        EXPECT_FALSE(driver.Shows(title)) << title;
    }
    Click("Button_Settings");
    Wait(0.3f);
    Click("Slider_MatchSpeed");
    // Reads the stored value, so the click has to save the speed and not just move the slider.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("AnimationSpeed"), 1.25f);
    Click("Button_Quit");
    EXPECT_THAT(WindowText().toStdString(), HasSubstr("Quit Game?"));
}

TEST_F(BarTest, ASpectatorCanOnlyWatchAndLeave) {
    snapshot.isSpectator = true;
    snapshot.usernames[0] = "Dag";
    Resume();
    // The snapshot marks this villain as open to attack, so it is the spectator's role that keeps
    // the action button away.
    Select(Board().cityList[1].obj);
    Shot("board-spectator");
    for (const char* control : {"actionButton", "Button_EndTurn", "PlayAll"})
        EXPECT_FALSE(driver.CanClick(control)) << control;
    Click("Button_StopWatching");
    EXPECT_EQ(WindowText(), "Exit Spectator? / Do you want to stop watching this game?");
}
