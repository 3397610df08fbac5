// From the play menu through the set-up to a match, and from its results back.

#include "catalogue/cards/CardDataBase.h"
#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "foundation/shell/Menu.h"
#include "lobby/LobbyJourney.h"
#include "lobby/options/PrivateMatchSettings.h"
#include "lobby/picker/ChooseHeroesVillains.h"
#include "lobby/transition/StartGameTransition.h"
#include "net/account/Profile.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Walks from the play menu through the match options and the hero and villain picker to a match,
// and back from its results. OpenOptions enters the options for a solo match or one with friends,
// TurnTo pages to a wanted mastermind or scheme, and the tests then compare the picks with what
// was sent or dealt. Ownership is changed by writing to the profile and passing it to
// CardDataBase::SetOwnedCards, after which lists and locks must follow. OpenOptions has to run
// before the helpers that click in the options.
class SoloRoadTest : public LobbyJourney {
protected:
    // Skips the main menu's button when the play menu is already up, so a test can go back and
    // open the options a second time.
    void OpenOptions(bool solo) {
        if (CurrentMenu() != "Play") Click("ButtonManager_MainMenu.playButton");
        Click(solo ? "Mode_Training" : "Mode_Friends");
        Click(solo ? "Button_SetUpTraining" : "Button_SetUpFriends");
        Wait(0.3f);
        ASSERT_EQ(CurrentMenu(), "MatchOptions");
    }
    /// Turns the pages of a list, from its first, until the condition holds.
    void TurnTo(const QString& list, const std::function<bool()>& found) {
        // Presses the button once and tells whether it did. It declines when the condition already
        // holds or the list has no further page that way. The wait lets the page settle before the
        // condition is asked again.
        const auto turn = [&](const QString& button) {
            if (found() || !driver.CanClick(button)) return false;
            Click(button);
            Wait(1.5f);
            return true;
        };
        // Pages back first, then forward. The condition is asked before each click, so a match met
        // on the way back, or on the page already showing, ends the search there.
        while (turn("Button_Previous" + list)) {
        }
        while (turn("Button_Next" + list)) {
        }
        ASSERT_TRUE(found());
    }
    static PrivateMatchSettings& Options() { return *PrivateMatchSettings::Reference; }
    static ChooseHeroesVillains& Picker() { return *ChooseHeroesVillains::Reference; }
    /// The heroes listed in the picker, made or not.
    static int ListedHeroes() {
        int listed = 0;
        // An active cell adds 1 and an inactive one 0.
        for (const auto& cell : Picker().heroContentParent->Children()) listed += cell->IsActive();
        return listed;
    }
    // Cuts off everything up to the first underscore, so "Slot_Random" becomes "Random". Slots
    // that are not in use are left out.
    static QStringList Slots(const Ref<SceneObject>& row) {
        QStringList names;
        for (const auto& slot : row->Children()) {
            if (slot->IsActive()) names << slot->Name().section('_', 1);
        }
        return names;
    }
};

TEST_F(SoloRoadTest, ASoloMatchIsSetUpWonAndLeft) {
    standin::MatchSetup dealt;
    // The copy is taken before the match is made short, so it holds what the player asked for and
    // not the changes that bring a quick end.
    rig = [&](standin::MatchSetup& setup) {
        dealt = setup;
        MakeShort(setup);
    };
    SignIn();
    OpenOptions(true);
    const QPointF name = driver.Locate("The Seventh Bell");
    // Swipes leftwards across the scheme's name, from 110 to its right to 110 to its left, which
    // turns one page. That is why the dealt scheme is expected at index 1.
    driver.Drag(name + QPointF(110, 0), name - QPointF(110, 0));
    Wait(1);
    Click("Cell_Tuvasko");
    Click("Toggle_AdvancedSolo");
    Look("options");
    Click("Button_SoloRules");
    Look("solo-rules");
    Click("Button_Close");
    Click("Button_StartMatch");
    Wait(0.2f);
    Look("transition");
    ASSERT_TRUE(WaitForOwnMove());
    EXPECT_EQ(dealt.lobbyType, standin::LobbyType::AdvancedSolo);
    EXPECT_EQ(dealt.scheme, CardDataBase::GetSchemeCards(true)[1]->schemeIntValue);
    EXPECT_THAT(dealt.heroes, ElementsAre("Tuvasko"));
    EXPECT_FALSE(StartGameTransition::Reference);

    PlayToTheEnd();
    // The first win brings up the request for a rating, which has to be answered before the
    // results can be looked at.
    ASSERT_TRUE(WaitForText("Enjoying", 60));
    Look("rate");
    Click("Button_RateLater");
    ASSERT_TRUE(WaitForText("Exp: "));
    Wait(2);
    Look("results");
    EXPECT_TRUE(driver.Shows("Victory"));
    EXPECT_TRUE(driver.Shows(QString("%1 xp").arg(AccountOf().profile.xp)));
    Click("Button_Statistics");
    EXPECT_TRUE(driver.Shows("Total Attack Used"));

    LeaveResults();
    EXPECT_EQ(CurrentMenu(), "Play");
    // Starts again without passing through the options. The rig overwrites the copy at this second
    // deal, so the check below looks at the new match.
    Click("Button_QuickStart");
    EXPECT_TRUE(WaitForOwnMove());
    EXPECT_EQ(dealt.scheme, CardDataBase::GetSchemeCards(true)[1]->schemeIntValue) << "the picks stay";
}

TEST_F(SoloRoadTest, ARandomPickIsSentAsAStar) {
    SignIn();
    OpenOptions(true);
    Click("Toggle_RandomMastermind");
    EXPECT_EQ(Options().mastermindCard->Source(), "CardTextures/Random");
    Click("Button_StartMatch");
    // The transition must not show a face either, since the mastermind is still to be drawn.
    EXPECT_EQ(StartGameTransition::Reference->Object()->Descendant("mm_avatar").As<Picture>()->Source(),
              "HeroProfilePics/Random");
    ASSERT_TRUE(WaitUntil([&] { return !Sent("create").isEmpty(); }));
    EXPECT_THAT(Sent("create")[0].toStdString(), HasSubstr(R"("lobbyType":"4","mastermind":"*","scheme":")"));
}

TEST_F(SoloRoadTest, ATransitionThatNoMatchFollowsUncoversTheMenu) {
    SignIn();
    // No match is started here, so the transition has to withdraw by itself for the last click to
    // get through.
    StartGameTransition::Make()->ShowTransition();
    Wait(1);
    EXPECT_FALSE(driver.CanClick("ButtonManager_MainMenu.playButton"));
    Click("ButtonManager_MainMenu.playButton", 15);
}

TEST_F(SoloRoadTest, ThePickerKeepsItsLimitsAndTheGroupsThatTheFoeBrings) {
    SignIn();
    OpenOptions(false);
    const auto heroCells = Picker().heroContentParent->Children();
    // Seven clicks against a limit of six: the last must change nothing.
    for (int i = 0; i < 7; ++i) Click(heroCells[i]->Name());
    EXPECT_EQ(Picker().selectedHeroNames.size(), 6);
    // Clicking a filled slot empties it, and an empty slot counts as a random pick.
    Click("Slot_" + Picker().selectedHeroNames[0]);
    EXPECT_EQ(Slots(Picker().heroSelectionParent).count("Random"), 1);
    Look("heroes");

    TurnTo("Mastermind", [] { return Options().mastermindPick == 2; });
    const QString led = Options().mastermind->mmAlwaysLeads;
    Click("Tab_Villains");
    // The group that the mastermind always leads cannot be removed, neither by its slot nor by its
    // cell, and it keeps the first place.
    Click("Slot_" + led);
    Click("Cell_" + led);
    EXPECT_EQ(Slots(Picker().villainSelectionParent)[0], led);
    // Clicks through the whole list, yet the picks must stop at four, the led group included.
    for (const auto& cell : Picker().villainContentParent->Children()) Click(cell->Name());
    EXPECT_EQ(Picker().selectedVillainNames.size(), 4);
    Look("villains");

    TurnTo("Mastermind", [] { return Options().mastermindPick == 9; });
    // This mastermind leads henchmen instead, so the villains brought by the one before must go.
    EXPECT_FALSE(Picker().selectedVillainNames.Contains(led));
    for (const auto& cell : Picker().villainContentParent->Children()) EXPECT_FALSE(cell->Child(2)->IsActive());
    // Changing the mastermind leaves the heroes alone: six picked and one taken out make five.
    EXPECT_EQ(Picker().selectedHeroNames.size(), 5);
    Click("Tab_Henchmen");
    // With this scheme there are three henchmen slots, the first held by the mastermind's own
    // group and the others still random.
    TurnTo("Scheme", [] { return Options().schemePick == 3; });
    EXPECT_EQ(Slots(Picker().henchmenSelectionParent),
              QStringList({Options().mastermind->mmAlwaysLeads, "Random", "Random"}));
    Look("henchmen");
    Click("Tab_Extras");
    Look("extras");

    Click("Button_Back");
    OpenOptions(true);
    EXPECT_THAT(Picker().selectedHenchmenNames, IsEmpty()) << "alone, the mastermind brings nobody";
}

TEST_F(SoloRoadTest, ThePickersListsAreMadeOnTheWayToItAndAtOnceWhileItShows) {
    SignIn();
    EXPECT_EQ(ListedHeroes(), 0) << "the main menu holds no lists";
    Click("ButtonManager_MainMenu.playButton");
    Wait(1);
    ASSERT_EQ(CurrentMenu(), "Play");
    const int heroes = ListedHeroes();
    EXPECT_GT(heroes, 10) << "made while the play menu is up";

    // A profile that changes what is owned makes them again: ahead once more, and at once on the picker.
    Click("Button_Back");
    CardDataBase::SetOwnedCards(Profile::Data());
    // Opened straight after the change of ownership and counted without a wait, so the lists must
    // be made by the opening itself if they are not there yet.
    Driver::Call("Menu.OpenMenu", {"MatchOptions"});
    EXPECT_EQ(ListedHeroes(), heroes) << "the picker never shows without them";
    // Now the picker is showing, and the lists must again be complete by the time this call
    // returns.
    CardDataBase::SetOwnedCards(Profile::Data());
    EXPECT_EQ(ListedHeroes(), heroes);
    Wait(0.3f);
    EXPECT_TRUE(driver.CanClick("Cell_Tuvasko"));
}

TEST_F(SoloRoadTest, ContentThatIsNotOwnedIsLockedUntilAProfileBringsIt) {
    SignIn();
    Profile::Data().highestServerLevel = 8;
    // Writing to the profile is followed by this call, which brings the catalogue's ownership into
    // line with it.
    CardDataBase::SetOwnedCards(Profile::Data());
    OpenOptions(true);
    EXPECT_FALSE(Options().unlockButton->IsLive());

    TurnTo("Scheme", [] { return Options().scheme->owned == 0; });
    EXPECT_TRUE(Options().schemeLock->IsLive());
    TurnTo("Mastermind", [] { return Options().mastermind->owned == 0; });
    // Scheme and mastermind are both locked now, and the single button offers the mastermind
    // first. Once a random mastermind takes its place, it offers the scheme.
    EXPECT_TRUE(driver.CanClick("Unlock Mastermind"));
    Look("locked");
    Click("Button_StartMatch");
    EXPECT_TRUE(WaitForText("first, or choose another"));
    Click("MessageWindow.oneButton");
    // The transition has covered the screen, and must make way again.
    Click("Toggle_RandomMastermind");
    EXPECT_TRUE(driver.CanClick("Unlock Scheme"));
    EXPECT_FALSE(Options().mmLock->IsLive());

    const int scheme = Options().schemePick;
    // Owning the campaign world that the scheme belongs to unlocks it. The pick itself must
    // survive the change, while the lock and the offer disappear.
    Profile::Data().unlimitedCampaignEnergy = {Options().scheme->campaignWorld};
    CardDataBase::SetOwnedCards(Profile::Data());
    Wait(1);
    EXPECT_EQ(Options().schemePick, scheme);
    EXPECT_FALSE(Options().schemeLock->IsLive());
    EXPECT_FALSE(Options().unlockButton->IsLive());
}

TEST_F(SoloRoadTest, AMastermindsOfferShowsItsOwnTacticsForEitherRecord) {
    SignIn();
    Profile::Data().highestServerLevel = 8;
    CardDataBase::SetOwnedCards(Profile::Data());
    OpenOptions(true);
    // Another mastermind's offer first, so that slots left as they were would show its tactics.
    for (const QString name : {"Quessa", "Jowlsy Epic"}) {
        SCOPED_TRACE(name.toStdString());
        // The pick is tested for null before its name is read. The epic record has a name of its
        // own, so the two cannot be confused.
        TurnTo("Mastermind", [&] { return Options().mastermind && Options().mastermind->name == name; });
        const Character& mastermind = *Options().mastermind;
        ASSERT_EQ(mastermind.owned, 0);
        Click("Unlock Mastermind");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "BuyMasterMind"; }));
        const auto modal = Menu::Reference->modalStates->GetState("BuyMasterMind")->goState[0];
        ASSERT_EQ(mastermind.cards.size(), 4);
        for (int i = 0; i < 4; ++i) {
            // The slots are named MM0 to MM3, and each must show the tactic at the same index.
            const Picture& slot = *Picture::Of(modal->Descendant("MM" + QString::number(i)));
            EXPECT_EQ(slot.Source(), "RareThumbnails/" + mastermind.cards[i]->cardName) << "slot " << i;
            // The source is just the name that was asked for. The sprite tells that a picture was
            // found for it.
            EXPECT_TRUE(slot.HasSprite()) << "slot " << i;
        }
        Look(mastermind.epic ? "buy-mastermind-epic" : "buy-mastermind");
        Click("Button_Close");
    }
    const Character& normal = *CardDataBase::GetCharacter(kzrCharacter::Jowlsy, false);
    EXPECT_EQ(CardDataBase::GetCharacter(kzrCharacter::Jowlsy, true)->cards, normal.cards) << "the same tactics";
}

}  // namespace
