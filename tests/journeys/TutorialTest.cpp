/*
 * Plays the scripted tutorials by pointer, from a registration or the main menu to their end, and
 * checks the script's state, the stored account and the requests sent on the way. WaitsForPlayer
 * tells when a step is ready, ExpectedAction names what it takes, and Do turns that name into a
 * double-click on a card or a hold of the end-turn button. While no action is named, the next
 * button leads on. Progress is read from two counters, the current step and its playerActionIndex.
 * Both belong to the one GameTutorial that the client shares with the tests, so tests wait for
 * Running before they read them.
 */
#include <gmock/gmock.h>

#include "board/bar/EndTurnButton.h"
#include "board/model/Gameboard.h"
#include "board/motion/AnimationManager.h"
#include "board/piles/ViewPiles.h"
#include "engine/core/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "match/dispatch/MessageHandler.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "match/tutorial/TutorialManager.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"
#include "net/signin/Login.h"
#include "prompts/queue/PromptManager.h"
#include "standin/session/AccountSettings.h"

namespace {

/// The requests that a tutorial must never send: it plays against its script, not the game server.
const QStringList kGameActions = {"playCard", "\"recruit\"", "attackVillain", "attackMastermind", "endTurn"};

class TutorialJourney : public MatchJourney {
protected:
    // Dereferences the shared object afresh at each call, so a tutorial must exist by then.
    // Conditions that may outlast the tutorial ask Running first.
    static GameTutorial& Tutorial() { return *GameTutorial::Reference; }
    static bool Running() { return GameTutorial::Running(); }

    /// The step waits for the player: for the next button, or for the action it highlights.
    static bool WaitsForPlayer() {
        // A tutorial that has ended counts as waiting, so a wait on this condition returns at once
        // instead of running into its limit. Callers that go on to use the step must ask Running
        // again.
        if (!Running()) return true;
        const PromptManager& queue = *PromptManager::Reference;
        // An active prompt means that the script is still at work, except for
        // TutorialConfirmation, which is itself the wait for the player.
        const bool idle = !queue.isPromptActive() || queue.IsCurrentPrompt(step::TutorialConfirmation);
        const TutorialState* step = Tutorial().CurrentState();
        if (!idle || !step) return false;
        // A step that allows interaction is ready once it names an action. One that does not is
        // ready only when its next button is both interactable and live, since a click before that
        // would be lost.
        return step->allowUserInteraction ? !Tutorial().ExpectedAction().isEmpty()
                                          : Tutorial().nextButton->IsInteractable() && Tutorial().nextButton->IsLive();
    }

    // Finds the card that an action names: "hand_3" splits into "hand" and "3" and gives entry 3
    // of the hand, "city_1" gives entry 1 of the city, and a prefix other than these is looked up
    // in the HQ. "mastermind" carries no index.
    Ref<SceneObject> CardOf(const QString& action) {
        const Gameboard& board = *Gameboard::Reference;
        const QStringList parts = action.split('_');
        if (parts[0] == "mastermind") return board.mastermind;
        const List<Card>& row = parts[0] == "hand" ? board.hand : parts[0] == "city" ? board.cityList : board.hqList;
        // A missing index, or one that is no number, becomes 0 here, so this helper must not be
        // used to show that "hand_x" names no card.
        return row.ValueOr(parts.value(1).toInt()).obj;
    }

    // Starts the action without waiting for its effect. Callers note the step and
    // playerActionIndex beforehand and wait for either to move. A name without a card throws,
    // which ends the test.
    void Do(const QString& action) {
        if (action == "endTurn") return HoldEndTurn();
        const auto card = CardOf(action);
        if (!card) throw StepError("No card for " + action);
        driver.DoubleClick(PointOn(card));
    }

    // Keeps the button pressed until the step changes or expects something other than "endTurn".
    // The wait is an EXPECT, not an ASSERT, so the release below is reached even when the turn
    // does not end, and the pointer is not left down.
    void HoldEndTurn() {
        const QPointF point = driver.Locate("Gameboard.endTurnButton");
        const int step = Tutorial().current;
        driver.Press(point);
        EXPECT_TRUE(WaitUntil([&] { return Tutorial().current != step || Tutorial().ExpectedAction() != "endTurn"; }))
            << "interactable " << Tutorial().endTurnButton->IsInteractable() << " can click "
            << driver.CanClick("Gameboard.endTurnButton") << " state "
            << EndTurnButton::Reference->states->currentState.toStdString();
        driver.Release(point);
    }

    /// Plays the running tutorial to its end, doing only what each step highlights. At the first step that waits for
    /// a card, it first tries another card, which must change nothing.
    void PlayThrough(const QString& shots) {
        bool triedAnother = false;
        for (int turns = 0; Running(); ++turns) {
            // The bound turns a script that never finishes into a failure instead of an endless
            // loop.
            ASSERT_LT(turns, 200) << "The tutorial does not end";
            ASSERT_TRUE(WaitUntil(WaitsForPlayer, 40))
                << "Step " << Tutorial().current << " hangs at prompt "
                << (PromptManager::Reference->isPromptActive() ? PromptManager::Reference->GetCurrentPrompt()->prompt
                                                               : 0);
            // The wait above also succeeds when the tutorial ends during it, and then there is no
            // step left to read.
            if (!Running()) break;
            Wait(0.5f);
            // The step number is padded to two digits to keep the pictures in order: step 7 of
            // "tutorial-2" becomes "tutorial-2-07".
            Shot(QString("%1-%2").arg(shots).arg(Tutorial().current, 2, 10, QChar('0')));
            const QString action = Tutorial().ExpectedAction();
            if (action.isEmpty()) {
                Click("Button_TutorialNext");
                Step();
                continue;
            }
            if (!triedAnother && action.startsWith("hand_")) {
                triedAnother = true;
                TryWrongCards(action);
            }
            // Both counters are noted before the action, because a step may hold several. Taking
            // the first of two moves playerActionIndex from 0 to 1 while current stays; taking the
            // last may change current, or end the tutorial, which is why Running is asked first
            // below.
            const int step = Tutorial().current, done = Tutorial().CurrentState()->playerActionIndex;
            Do(action);
            ASSERT_TRUE(WaitUntil([&] {
                return !Running() || Tutorial().current != step || Tutorial().CurrentState()->playerActionIndex > done;
            })) << "The action "
                << action.toStdString() << " of step " << step << " was not taken";
        }
    }

    void TryWrongCards(const QString& expected) {
        const Gameboard& board = *Gameboard::Reference;
        // The sizes are copied as numbers because board refers to the live gameboard, whose lists
        // would change along with a wrongly accepted card.
        const int handSize = board.hand.size(), played = board.played.size();
        // The other card always differs from the expected one: "hand_2" gives "hand_0", and
        // "hand_0" gives "hand_3", which needs a hand of at least four cards.
        const QString other = expected == "hand_0" ? "hand_3" : "hand_0";
        driver.DoubleClick(PointOn(CardOf(other)));
        driver.DoubleClick(PointOn(board.hqList[0].obj));
        // A move that was wrongly accepted gets time to reach the board before the counts are
        // compared.
        Wait(1);
        EXPECT_EQ(board.hand.size(), handSize);
        EXPECT_EQ(board.played.size(), played);
        EXPECT_EQ(Tutorial().ExpectedAction(), expected);
    }

    // Searches the raw text of the requests. Only those that contain the quoted word "game" are
    // held against the list of actions; the others are passed over.
    void ExpectNothingSentToTheTable() {
        for (const QString& request : requests) {
            if (!request.contains("\"game\"")) continue;
            for (const QString& action : kGameActions) EXPECT_FALSE(request.contains(action)) << request.toStdString();
        }
    }

    /// From the main menu, where the tutorials may already be on offer.
    void OpenTutorial(int number) {
        // The main menu may open the tutorials by itself, so it gets a moment to do so, and the
        // button is clicked only if they are still closed. Tutorials are numbered from 0.
        Wait(1);
        if (CurrentModal() != "Tutorial") Click("Button_Tutorials");
        Click(QString("Button_Tutorial%1").arg(number));
    }

    // Launches the client itself, so showIntroductions must be set before the call. It returns
    // right after the form is sent, and the caller waits for what follows.
    void Register(const QString& name) {
        Launch();
        ASSERT_TRUE(WaitForMenu("Login"));
        Click("New player");
        Fill("Input_NewUsername", name);
        Fill("Input_NewPassword", kPassword);
        Fill("Input_ConfirmPassword", kPassword);
        Fill("Input_Email", name.toLower() + "@example.test");
        Click("Button_Register");
    }
};

TEST_F(TutorialJourney, ANewPlayerIsLedThroughTheFirstTutorialToTheMainMenu) {
    showIntroductions = true;
    Register("Nell");
    // A new account is asked for a security question first; the tutorial starts only after it is
    // declined here or answered, as Otto does further down.
    ASSERT_TRUE(WaitUntil([&] { return driver.CanClick("ButtonManager_Modals.denySecurityOptInButton"); }, 20));
    Shot("security-question");
    Click("ButtonManager_Modals.denySecurityOptInButton");
    ASSERT_TRUE(WaitUntil(Running, 20)) << "The first tutorial did not start";
    EXPECT_EQ(GameState::Reference->gameStateData.tutorialIndex, 0);

    PlayThrough("first-tutorial");
    ASSERT_TRUE(WaitForMenu("Main", 20));
    EXPECT_FALSE(Scenes::IsLoaded(GameScene::kMatchScene));
    ExpectNothingSentToTheTable();
    EXPECT_EQ(Sent("hasPlayedTutorial").size(), 1);
    EXPECT_EQ(AccountOf("Nell").profile.hasPlayedTutorial.value(0), "1");

    // The main menu offers the other tutorials, the first one marked as played.
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "Tutorial"; }));
    Wait(1);
    Shot("tutorials-offered");
    EXPECT_TRUE(TutorialManager::Reference->checks[0]->IsLive());
    EXPECT_FALSE(TutorialManager::Reference->checks[1]->IsLive());
    Click("Button_Close");

    // The mark comes from the stored account, and the next sign-in goes to the main menu.
    EXPECT_EQ(Profile::Data().hasPlayedTutorial.ValueOr(0), "1");
    EXPECT_FALSE(Profile::Reference->GoToTutorialAfterRegistration());
}

// Adds a parameter to the fixture, the number of the tutorial to play, so that each tutorial
// passes or fails as a test of its own.
class EveryTutorial : public TutorialJourney, public testing::WithParamInterface<int> {};

TEST_P(EveryTutorial, IsPlayedToTheEndByPointerFromTheMenu) {
    SignIn();
    OpenTutorial(GetParam());
    ASSERT_TRUE(WaitUntil(Running, 20));
    EXPECT_EQ(GameState::Reference->gameStateData.tutorialIndex, GetParam());
    PlayThrough(QString("tutorial-%1").arg(GetParam()));
    ASSERT_TRUE(WaitForMenu("Main", 20));
    // Each message of the script is read whole, as its handler reads it.
    EXPECT_THAT(logLines.filter("Unreadable"), testing::IsEmpty());
    ExpectNothingSentToTheTable();
    EXPECT_EQ(AccountOf().profile.hasPlayedTutorial.value(GetParam()), "1");
}

// Range leaves out its end, so the numbers run from 0 to kTutorials - 1.
INSTANTIATE_TEST_SUITE_P(Tutorials, EveryTutorial, testing::Range(0, tutorial::kTutorials));

TEST_F(TutorialJourney, ANewPlayerWhoAnswersTheSecurityQuestionGoesIntoTheFirstTutorialToo) {
    showIntroductions = true;
    Register("Otto");
    ASSERT_TRUE(WaitUntil([&] { return driver.CanClick("Dropdown_SecurityQuestion"); }, 20));
    Click("Dropdown_SecurityQuestion");
    Click(standin::AccountSettings::SecurityQuestions()[1]);
    Fill("Input_SecurityAnswer", "Marbles");
    driver.Key("Return");
    ASSERT_TRUE(WaitUntil(Running, 20)) << "The first tutorial did not start";
    EXPECT_EQ(GameState::Reference->gameStateData.tutorialIndex, 0);
    EXPECT_EQ(TutorialManager::Reference->tutorialNum, 0);
}

TEST_F(TutorialJourney, TheMenuRemembersWhetherToOfferTheTutorial) {
    SignIn();
    TutorialManager& manager = *TutorialManager::Reference;
    EXPECT_TRUE(manager.ShowTutorial());
    const bool firstMark = manager.checks[0]->IsActive();
    manager.ToggleDontShow();
    EXPECT_FALSE(manager.ShowTutorial());
    manager.ToggleDontShow();
    EXPECT_TRUE(manager.ShowTutorial());
    // Switching the offer off and on again must leave the mark of a played tutorial as it was.
    EXPECT_EQ(manager.checks[0]->IsActive(), firstMark);

    OpenTutorial(3);
    ASSERT_TRUE(WaitUntil(Running, 20));
    // A running tutorial is not offered again, yet the stored setting must stay 1: starting a
    // tutorial is not the same as ticking the offer away.
    EXPECT_FALSE(manager.ShowTutorial());
    EXPECT_EQ(Preferences::GetInt(TutorialManager::kShowTutorialKey), 1);
    EXPECT_EQ(manager.tutorialNum, 3);
    // Controls answer to the exact name that the step expects, and to nothing while it expects none.
    EXPECT_FALSE(Tutorial().PlayerCanInteractUI("endTurn"));
}

TEST_F(TutorialJourney, IsSkippedAndReplayed) {
    SignIn();
    OpenTutorial(1);
    ASSERT_TRUE(WaitUntil(Running, 20));
    Click("Skip Tutorial");
    EXPECT_TRUE(WaitForText("Skip Tutorial?"));
    Click("No");
    EXPECT_TRUE(Running());
    Click("Skip Tutorial");
    Click("Yes");
    ASSERT_TRUE(WaitForMenu("Main", 20));
    // A skipped tutorial is marked as played, just like one that was finished.
    EXPECT_EQ(AccountOf().profile.hasPlayedTutorial.value(1), "1");

    OpenTutorial(1);
    ASSERT_TRUE(WaitUntil(Running, 20));
    // The replay must begin at the first step and its first action, with nothing carried over from
    // the skipped run.
    EXPECT_EQ(Tutorial().current, 0);
    EXPECT_EQ(Tutorial().CurrentState()->playerActionIndex, 0);
}

TEST_F(TutorialJourney, AStepThatPointsAtADiscardedCardMarksItsCellInThePileViewerWhileTheStepLasts) {
    SignIn();
    OpenTutorial(0);
    ASSERT_TRUE(WaitUntil(Running, 20));
    for (int steps = 0; Tutorial().ExpectedAction().isEmpty(); ++steps) {
        ASSERT_LT(steps, 50) << "No step waits for a card";
        ASSERT_TRUE(WaitUntil(WaitsForPlayer, 40));
        // The wait may have ended on a step that does name an action, and the next button must not
        // be clicked there.
        if (!Tutorial().ExpectedAction().isEmpty()) break;
        Click("Button_TutorialNext");
        Step();
    }
    ViewPiles::Reference->SpawnDiscard({"Stockel"});
    const Ref<SceneObject> discarded = ViewPiles::Reference->discardCards.back()->Children().ValueOr(0);
    ASSERT_TRUE(discarded);

    // As the script would name it, once a question of the server shows.
    TutorialState& step = *Tutorial().CurrentState();
    // This is a reference into the running script, so a change to it is what the tutorial reads
    // next.
    QString& action = step.playerActions[step.playerActionIndex].action;
    // The exchange puts the discarded card's name into the script and keeps the old one. With one
    // card in the list the name is "discard_0", matching the cell taken from the back of the list
    // above.
    const QString expected =
        std::exchange(action, QString("discard_%1").arg(ViewPiles::Reference->discardCards.size() - 1));
    Tutorial().SetPromptTapUI();
    // The real action is restored once the mark is set, because the loop below has to carry it out
    // to finish the step.
    action = expected;
    EXPECT_TRUE(discarded->Descendant("TutorialTapPiles"));

    const int current = Tutorial().current;
    while (Running() && Tutorial().current == current) {
        ASSERT_TRUE(WaitUntil(WaitsForPlayer, 40));
        if (Tutorial().current != current || Tutorial().ExpectedAction().isEmpty()) break;
        const int done = Tutorial().CurrentState()->playerActionIndex;
        Do(Tutorial().ExpectedAction());
        ASSERT_TRUE(WaitUntil([&] { return Tutorial().current != current || step.playerActionIndex > done; }));
    }
    // The cell may be destroyed together with its mark, so a reference that has become empty
    // counts as unmarked.
    EXPECT_TRUE(WaitUntil([&] { return !discarded || !discarded->Descendant("TutorialTapPiles"); }));
}

TEST_F(TutorialJourney, AStepThatPointsAtACardWithoutAnIndexMarksNoneAndTakesNone) {
    SignIn();
    OpenTutorial(0);
    ASSERT_TRUE(WaitUntil(Running, 20));
    // The first step that waits for a card of the hand, as a script would hold it with an index it cannot read.
    const auto waits = std::ranges::find_if(Tutorial().tutorialStates, [](const TutorialState& step) {
        return step.allowUserInteraction && step.playerActions.ValueOr(0).action.startsWith("hand_");
    });
    ASSERT_NE(waits, Tutorial().tutorialStates.end());
    // The position in the list is kept as a number, to be compared with the tutorial's current
    // step.
    const int waiting = int(waits - Tutorial().tutorialStates.begin());
    // The card is named in three places: the action, the highlights and the selection. All are
    // changed before the step is reached, so no readable index is left to lead to a card.
    waits->playerActions[0].action = "hand_x";
    waits->hilightStates = {"hand_x"};
    waits->selectCard = "hand_x";
    // Walks up to the changed step by the next button alone, so it relies on the steps before it
    // asking for no action.
    while (Tutorial().current < waiting) {
        ASSERT_TRUE(WaitUntil(WaitsForPlayer, 40));
        Click("Button_TutorialNext");
        Step();
    }
    ASSERT_TRUE(WaitUntil(WaitsForPlayer, 40));
    Wait(0.5f);
    Shot("card-without-an-index");

    const Gameboard& board = *Gameboard::Reference;
    // With an empty hand the loop below would check nothing and pass.
    ASSERT_FALSE(board.hand.empty());
    for (const Card& card : board.hand) {
        EXPECT_FALSE(card.obj->Descendant("TutorialGlow")) << card.name.toStdString();
        EXPECT_FALSE(card.obj->Descendant("TutorialTap")) << card.name.toStdString();
    }
    EXPECT_TRUE(Tutorial().selectableObjects.empty());
    const int handSize = board.hand.size();
    // The first card is the telling one to try: text that is no number converts to 0, so an index
    // read without a check would accept exactly this card.
    driver.DoubleClick(PointOn(board.hand[0].obj));
    Wait(1);
    EXPECT_EQ(board.hand.size(), handSize) << "the first card is not the one the step waits for";
    EXPECT_EQ(Tutorial().current, waiting);
    EXPECT_EQ(Tutorial().CurrentState()->playerActionIndex, 0);
}

TEST_F(TutorialJourney, ALostConnectionLetsItFinishAndThenReconnects) {
    SignIn();
    OpenTutorial(3);
    ASSERT_TRUE(WaitUntil(Running, 20));
    server->Drop(standin::Link::Master);
    server->Drop(standin::Link::Game);
    // Longer than the sign-in's patience: the tutorial goes on undisturbed over the screen that the loss left.
    Wait(40);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Tutorial().didDisconnectDuringTutorial);
    // Signing in has already sent such requests, so the count before the end of the tutorial is
    // the mark that the later one must exceed.
    const auto signIns = Sent("\"login\"").size();
    PlayThrough("disconnected");
    EXPECT_TRUE(WaitForMenu("Main", 40));
    // Once the menus are back, the client signs in anew.
    EXPECT_TRUE(WaitUntil([&] { return Sent("\"login\"").size() > signIns; }, 30));
    EXPECT_TRUE(WaitForMenu("Main", 30));
}

TEST_F(TutorialJourney, AReconnectInItHearsWhatAComboThatNeverEndedWouldHold) {
    SignIn();
    OpenTutorial(1);
    ASSERT_TRUE(WaitUntil(Running, 20));
    // The handler is told that a combo has begun, and no message that ends it follows. The
    // reconnect has to clear that state.
    MessageHandler::Reference->ProcessMessageGame(R"({"messageId":"comboPlayed","comboPlayed":true})");
    Network::Reference->QuickReconnect();
    EXPECT_TRUE(WaitUntil([] { return Login::Reference->IsConnected(); }, 10));
    // If the combo still held messages back after the reconnect, this one would not reach the
    // window and the text below would differ.
    Push(R"({"messageId":"genericMessage","title":"Heard","message":"at last"})");
    EXPECT_EQ(WindowText(), "Heard / at last");
}

}  // namespace
