// From the play menu through the set-up and a match to the results, and back.

#include "engine/core/Scenes.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/results/MatchResults.h"
#include "lobby/score/Stat_Score.h"
#include "lobby/transition/StartGameTransition.h"
#include "match/state/GameState.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SoloRoadTest : public MatchJourney {
protected:
    // The ASSERT in here ends only this helper. When the menu is not reached, the test that called
    // it goes on and fails at its next step.
    void OpenTraining() {
        SignIn();
        Click("ButtonManager_MainMenu.playButton");
        Click("Mode_Training");
        Click("Button_SetUpTraining");
        ASSERT_EQ(CurrentMenu(), "MatchOptions");
    }
    void Look(const QString& name) {
        Wait(0.6f);
        Shot(name);
    }
};

TEST_F(SoloRoadTest, ASoloMatchIsSetUpWonAndLeft) {
    standin::MatchSetup dealt;
    // The setup is copied into dealt before the tactic and the deck are changed, so the checks
    // further down compare what the options screen led to, not the rigged values. The lambda holds
    // dealt by reference, so it must not run once the test has returned.
    rig = [&](standin::MatchSetup& setup) {
        dealt = setup;
        setup.rig.tactics = {"Burnt Letters"};
        setup.customDecks.startingDeck = QStringList(12, "Mountain's Answer");
    };
    OpenTraining();
    Click("Button_NextScheme");
    Click("Cell_Tuvasko");
    Click("Toggle_AdvancedSolo");
    Look("options");
    // The pick is read while the options are still open, and is compared with the scheme of the
    // setup once the match is under way.
    const int scheme = PrivateMatchSettings::Reference->schemePick;
    Click("Button_StartMatch");
    Look("transition");
    ASSERT_TRUE(WaitForOwnMove());
    EXPECT_EQ(dealt.lobbyType, standin::LobbyType::AdvancedSolo);
    EXPECT_EQ(dealt.scheme, scheme);
    EXPECT_THAT(dealt.heroes, ElementsAre("Tuvasko"));
    EXPECT_FALSE(StartGameTransition::Reference);

    PlayToTheEnd();
    Click("Button_RateLater", 60);
    ASSERT_TRUE(WaitForText("Exp: "));
    Wait(2);
    Look("results");
    EXPECT_TRUE(driver.Shows("Victory"));
    // The expected text is built from the account's xp at this moment, so it needs no fixed number
    // when the rewards change.
    EXPECT_TRUE(driver.Shows(QString("%1 xp").arg(AccountOf().profile.xp)));
    Click("Button_Statistics");
    Look("statistics");
    EXPECT_TRUE(driver.Shows("Total Attack Used"));

    LeaveResults();
    EXPECT_EQ(CurrentMenu(), "Play");
    Click("Button_QuickStart");
    EXPECT_TRUE(WaitForOwnMove());
}

}  // namespace
