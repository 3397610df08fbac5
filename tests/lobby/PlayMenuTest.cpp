// The modes, the queues and the saved match.

#include "campaign/energy/EnergyBar.h"
#include "engine/core/Scenes.h"
#include "foundation/states/States.h"
#include "journeys/OtherPlayer.h"
#include "lobby/LobbyJourney.h"
#include "lobby/play/UpdateUI_Play.h"
#include "lobby/queue/PlayersInLobby.h"
#include "match/state/GameState.h"
#include "net/account/Profile.h"

using standin::Link;
using testing::HasSubstr;

namespace {

using PlayMenuTest = LobbyJourney;

// Drives the play menu as a signed-in player and checks what the screens show, what was sent and
// who sits in the match. Most steps are clicks by object name, but some tests write to the
// profile, push a server message or open a menu directly, to reach a state without playing up to
// it. A result that needs the server or some frames is waited for before it is checked.
// GameState::Reference may still be null while a match is being found, so the waits test it before
// reading names.
TEST_F(PlayMenuTest, ATapSelectsAModeAndADoubleTapStartsIt) {
    SignIn();
    Click("ButtonManager_MainMenu.playButton");
    const std::pair<QString, QString> modes[] = {{"Campaign", "Save the world"},
                                                 {"Gauntlet", "1 Winner"},
                                                 {"Coop", "Win as a TEAM"},
                                                 {"Friends", "up to 4 of your friends"},
                                                 {"Training", "Practice your strategy"}};
    for (const auto& [mode, words] : modes) {
        Click("Mode_" + mode);
        Look("play-" + mode);
        EXPECT_TRUE(driver.Shows(words)) << mode;
        // The marker hangs under the selected mode's object, so its parent's name tells which mode
        // is selected.
        EXPECT_EQ(UpdateUI_Play::Reference->selection->Parent()->Name(), "Mode_" + mode);
    }
    driver.DoubleClick("Mode_Friends");
    EXPECT_TRUE(WaitForMenu("MatchOptions"));
    Click("Button_Back");
    Click("Button_Back");
    EXPECT_EQ(CurrentMenu(), "Main");
}

TEST_F(PlayMenuTest, TheGauntletButtonFollowsEnergyAndCost) {
    SignIn();
    // Energy, cost and expected state. 5 against 6 falls short, 6 against 6 is just enough, and a
    // cost of 0 has its own state even with no energy left.
    const std::tuple<int, int, QString> cases[] = {{5, 6, "NeedEnergy"}, {6, 6, "Play"}, {0, 0, "PlayWithoutEnergy"}};
    for (const auto& [energy, cost, state] : cases) {
        Profile::Data().energy_available = energy;
        Profile::Data().gauntletCost = cost;
        UpdateUI_Play::Reference->OpenState("gauntlet");
        EXPECT_EQ(UpdateUI_Play::Reference->gauntletButtonStates->currentState, state);
    }

    // The bar marks the six slots that a match would spend, and shows only while the gauntlet costs energy.
    Click("ButtonManager_MainMenu.playButton");
    // The loop above ended with a cost of 0, which hides the bar, so the cost is raised before the
    // mode is opened.
    Profile::Data().gauntletCost = 6;
    Click("Mode_Gauntlet");
    const EnergyBar& bar = *UpdateUI_Play::Reference->gauntletEnergyBar;
    EXPECT_TRUE(bar.Object()->IsLive());
    // The projection compares the state of a slot, not the slot itself, so this counts the slots
    // marked for spending: 6 for a cost of 6.
    EXPECT_EQ(
        std::ranges::count(bar.energySlots, QString("willbeused"), [](const auto& slot) { return slot->currentState; }),
        6);
    Profile::Data().gauntletCost = 0;
    UpdateUI_Play::Reference->OpenState("gauntlet");
    EXPECT_FALSE(bar.Object()->IsLive());
}

TEST_F(PlayMenuTest, TheGauntletSeatsThree) {
    SignIn();
    OpenMode("Mode_Gauntlet");
    Click("Button_PlayGauntlet");
    Click("Button_UseEnergy");
    EXPECT_TRUE(WaitForText("Only you so far"));
    Look("queue-gauntlet");
    ASSERT_TRUE(WaitUntil([] { return GameState::Reference && !GameState::Reference->names.empty(); }, 15));
    EXPECT_EQ(GameState::Reference->names.size(), 3);
}

TEST_F(PlayMenuTest, TheCoopQueueCountsItsPlayersAndCountsDownToTheMatch) {
    SignIn();
    OpenMode("Mode_Coop");
    Wait(0.5f);
    Click("Button_Next");
    Click("Button_PlayCoop");
    // One click on Next chose the expansion, and the join message must carry that choice.
    EXPECT_THAT(LastSent("join").toStdString(), HasSubstr(R"("expansion":"amberfell")"));
    EXPECT_TRUE(WaitForText("Only you so far"));
    Click("Button_LeaveQueue");
    EXPECT_FALSE(LastSent("leave").isEmpty());
    // As long as the waits for a match elsewhere in these tests, so a queue that had not really
    // been left would have time to lead into one.
    Wait(15);
    EXPECT_EQ(CurrentMenu(), "Play");

    OtherPlayer bob(*server, AccountOf("Bob"));
    Click("Button_PlayCoop");
    // Bob names the same lobby type and expansion as the player's own queue, which brings the
    // count to two and starts the countdown.
    bob.Send(Link::Game, R"({"queue":true,"join":true,"settings":{"lobbyType":0,"expansion":"amberfell"}})");
    EXPECT_TRUE(WaitForText("2 players are ready"));
    EXPECT_TRUE(WaitForText("STARTING IN... 7s"));
    Look("queue");
    ASSERT_TRUE(WaitUntil([] { return GameState::Reference && !GameState::Reference->names.empty(); }, 15));
    EXPECT_TRUE(GameState::Reference->names.Contains("Bob"));
}

TEST_F(PlayMenuTest, TheQueuePanelFollowsTheKindOfQueue) {
    SignIn();
    Driver::Call("Menu.OpenMenu", {"MatchFinding"});
    Look("queue-empty");
    // The two pushed messages differ in lobbyType alone: with the same 3 players, type 1 shows the
    // joining text, while type 2 shows the gauntlet's count and no countdown.
    PushGame(R"({"messageId":"queueSuccess","queueSuccess":true,"lobbyType":1,"playersInLobby":3})");
    EXPECT_TRUE(driver.Shows("Joining the queue"));
    PushGame(R"({"messageId":"queueSuccess","queueSuccess":true,"lobbyType":2,"playersInLobby":3})");
    EXPECT_EQ(PlayersInLobby::Reference->states->currentState, "Gauntlet");
    EXPECT_TRUE(WaitForText("3 players are ready"));
    EXPECT_FALSE(driver.Shows("STARTING"));
}

TEST_F(PlayMenuTest, ACustomMatchSendsItsChoices) {
    SignIn();
    OpenMode("Mode_Coop");
    Click("Button_CustomMatch");
    Wait(0.5f);
    Click("Button_NextCustomMastermind");
    Click("Toggle_RandomCustomScheme");
    Click("Dropdown_Players");
    Click("3 players");
    Look("custom");
    Click("Button_FindCustomMatch");
    // The text begins at the opening brace, so it fixes the order of the fields too. The chosen
    // mastermind goes out as a number, the random scheme as a star.
    EXPECT_THAT(LastSent("join").toStdString(), HasSubstr(R"({"players":3,"mastermind":9,"scheme":"*",)"));
    EXPECT_EQ(CurrentMenu(), "MatchFinding");
    EXPECT_EQ(CurrentModal(), "");
}

TEST_F(PlayMenuTest, AMatchThatWasLeftLongAgoIsOfferedAndContinuedOrDropped) {
    SignIn();
    Deal();
    // Continuing has to come first: that match is still there to be left and offered again on the
    // second pass, where it is dropped.
    for (const bool goOn : {true, false}) {
        Stop();
        // Counts frames, not seconds: enough of them to make up 150 seconds. With frames of 0.25
        // seconds that would be 600 calls.
        for (int second = 0; second < 150 / frameSeconds; ++second) BeforeFrame();
        Launch();
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ContinueGame"; }, 20)) << ScreenText();
        Look("saved-match");
        Click(goOn ? "Button_ContinueMatch" : "Button_DropMatch");
        EXPECT_EQ(LastSent("continueGame"),
                  QString(R"({"queue":true,"continueGame":%1})").arg(goOn ? "true" : "false"));
        if (goOn) EXPECT_TRUE(WaitForOwnMove());
    }
    Click("ButtonManager_MainMenu.playButton");
    EXPECT_FALSE(Scenes::IsLoaded("Game"));
}

}  // namespace
