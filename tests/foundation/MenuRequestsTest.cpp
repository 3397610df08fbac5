// What the menus ask the servers for on their way: the requests that fill a screen as it opens, those of the hub's
// buttons, the way back, the settings, the modals and the introductions, those that a new profile sends for the screen
// it finds, and the reports of look-ups that find nothing; and what a profile or a closing modal changes on other
// screens.

#include "campaign/energy/EnergyBar.h"
#include "campaign/levels/CampaignManager.h"
#include "economy/collection/CollectionAsset.h"
#include "engine/core/Clock.h"
#include "engine/picture/Picture.h"
#include "foundation/looks/ColorPalette.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/BackButton.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "journeys/RequestRows.h"
#include "net/account/Profile.h"

namespace {

// Expected on the way back to the main menu from the play menu, the shop and the chests, but not
// listed for the settings or the vendor.
const QString kLeaveSpectating = R"({"game":true,"spectatorMode":true,"leaveSpectator":true})";

// Wraps the shared menu objects in short calls, so that a table row can name a road in one line.
// Every test signs in before it touches the menus; what the account must hold from the start is
// set before that.
class MenuRequestsTest : public RequestRows {
protected:
    static void Open(const QString& menu) { Menu::Reference->OpenMenu(menu); }
    // False is the plain way back, which also leaves the match queue; passing true, as one row
    // below does, goes back but stays in the queue.
    static void Back() { BackButton::Reference->BackButtonPressed(false); }
    // Builds the whole text of a settings request; only the name and the value vary. Both are
    // filled in by one arg call, so a percent sign followed by a digit inside the value is not
    // taken for a place to fill.
    static QString Setting(const QString& setting, const QString& value) {
        return QString(R"({"profile":true,"status":"changeSettings","os":"windows","settings":"%1","value":"%2",)"
                       R"("pushToken":"","index":0})")
            .arg(setting, value);
    }
};

// Each row gives a name, what to do first, the step under test, the requests it must send, those
// it must not send, and then the menu and the modal it should end on.
TEST_F(MenuRequestsTest, EachRoadAsksForWhatItsScreenShows) {
    SignIn();
    const auto toMain = [] {
        // The energy row leaves its modal open, so the modals are closed before the next row
        // starts from the main menu.
        Menu::Reference->CloseModals();
        Open(Strings::menu_Main);
    };
    // The order of the rows matters: "back from a world of the map" has nothing to do first and
    // starts on the campaign map that the row before it opened. The two queue rows differ only in
    // the argument of the back button: the first must send the request to leave, the second must
    // send nothing with "leave" in it, and both end on the play menu.
    ExpectAll({
        {"the chests' button",
         toMain,
         ClickOn("ButtonManager_MainMenu.chestInventoryButton"),
         {kInventory},
         {},
         "ChestInventory"},
        {"the shop's button", toMain, ClickOn("ButtonManager_MainMenu.shopButton"), {kShopList}, {}, "Shop"},
        {"the collection's button",
         toMain,
         ClickOn("ButtonManager_MainMenu.collectionsButton"),
         {kInventory, kShopList},
         {},
         "Collection"},
        {"the expansions", toMain, [] { Open(Strings::menu_Expansions); }, {kShopList}, {}, "Expansions"},
        {"the deals, back to the shop", [] { Open(Strings::menu_Deals); }, [] { Back(); }, {kShopList}, {}, "Shop"},
        {"the play button", toMain, ClickOn("ButtonManager_MainMenu.playButton"), {kRaidStatus}, {}, "Play"},
        {"back from the play menu",
         [] { Open(Strings::menu_Play); },
         [] { Back(); },
         {kRaidStatus, kLeaveSpectating},
         {},
         "Main"},
        {"the friends' button",
         toMain,
         ClickOn("ButtonManager_MainMenu.friendsButton"),
         {R"({"friends":"true","status":"getfriends"})", R"({"friends":true,"status":"getrequests"})"},
         {},
         "AddFriends"},
        {"the energy button",
         toMain,
         ClickOn("ButtonManager_MainMenu.energyButton"),
         {R"({"profile":"true","status":"gauntlet","energy":"true"})"},
         {},
         {},
         "Energy"},
        {"the vendor's button", toMain, ClickOn("ButtonManager_MainMenu.silverShopButton"), {}, {}, "SilverShop"},
        {"the settings button", toMain, ClickOn("ButtonManager_MainMenu.settingsButton"), {}, {}, "Settings"},
        {"the campaign map", toMain, [] { Open(Strings::menu_Campaign); }, {kCampaignSetup}, {}, "Campaign"},
        {"back from a world of the map", nullptr, [] { Back(); }, {kInventory, kOwnProfile}, {}, "Play"},
        {"back from the queue",
         [] { Open(Strings::menu_MatchFinding); },
         [] { Back(); },
         {R"({"queue":"true","leave":"true","settings":{"players":"5","mastermind":"*","scheme":"*","lobbyType":0}})"},
         {},
         "Play"},
        {"back from the queue, staying in it",
         [] { Open(Strings::menu_MatchFinding); },
         [] { BackButton::Reference->BackButtonPressed(true); },
         {},
         {R"("leave")"},
         "Play"},
    });
}

TEST_F(MenuRequestsTest, EachWayBackAsksForWhatTheScreenItReachesShows) {
    SignIn();
    // The menu's name is copied into the returned function, because the row runs it later, when
    // this call is over.
    const auto from = [](const QString& menu) { return [menu] { Open(menu); }; };
    const auto back = [] { Back(); };
    // Not every way back ends on the main menu: the chest shop returns to the shop, and training
    // and the match options return to the play menu with no request listed. The requests also
    // differ between screens that share a destination, so the screen being left matters as well as
    // the one reached.
    ExpectAll({
        {"back from the shop", from(Strings::menu_Shop), back, {kRaidStatus, kLeaveSpectating}, {}, "Main"},
        {"back from the chests", from(Strings::menu_ChestInventory), back, {kLeaveSpectating}, {}, "Main"},
        {"back from the chest shop", from(Strings::menu_ChestShop), back, {kShopList}, {}, "Shop"},
        {"back from the settings", from(Strings::menu_Settings), back, {kRaidStatus}, {}, "Main"},
        {"back from training", from(Strings::menu_SoloMatch), back, {}, {}, "Play"},
        {"back from the match options", from(Strings::menu_MatchOptions), back, {}, {}, "Play"},
        {"back from the vendor",
         [this] {
             // The vendor is entered by its button from the main menu, as a player would, and not
             // opened directly by name.
             Open(Strings::menu_Main);
             Click("ButtonManager_MainMenu.silverShopButton");
         },
         back,
         {kRaidStatus},
         {},
         "Main"},
    });
}

TEST_F(MenuRequestsTest, LeavingTheChestShopPutsAwayThePickedItem) {
    SignIn();
    Open(Strings::menu_ChestShop);
    UpdateUI::Reference->DisplaySelectedChestItem("80005", "Harbour Lantern");
    // Makes sure that the item was showing, since otherwise the last check would pass even if
    // going back did nothing.
    ASSERT_TRUE(UpdateUI::Reference->selectedChestItem->IsActive());
    Back();
    EXPECT_EQ(CurrentMenu(), "Shop");
    EXPECT_FALSE(UpdateUI::Reference->selectedChestItem->IsActive());
}

TEST_F(MenuRequestsTest, TheSettingsAskTheServerToChangeWhatTheyShow) {
    // Set before signing in, so that the first profile the client receives already carries the
    // address. A test further down uses "temp" here to be asked for an address instead.
    AccountOf().profile.email = "ann@example.test";
    SignIn();
    const auto toSettings = [] {
        // A question left over from the row before would lie over the settings, so it is closed
        // first.
        MessageWindow::Reference->CloseWindow();
        Open(Strings::menu_Settings);
    };
    // These settings take two clicks: the control only asks, and the request goes out when the
    // message window is confirmed.
    const auto confirm = [this](const QString& control) {
        return [this, control] {
            Click(control);
            Click("MessageWindow.confirmButton");
        };
    };
    // The values are the opposite of what the account starts with: both notices are turned on with
    // "1", and being watched is turned off with "0". Logging out comes last because it ends on the
    // login screen, from which the rows above could not go on.
    ExpectAll({
        {"e-mail notices",
         toSettings,
         confirm("ButtonManager_Settings.emailOptInToggle"),
         {Setting("emailOptin", "1")}},
        {"push notices",
         toSettings,
         confirm("ButtonManager_Settings.pushNotificationsToggle"),
         {Setting("pushOptin", "1")}},
        {"watching my matches",
         toSettings,
         confirm("ButtonManager_Settings.canSpectateButton"),
         {Setting("canSpectate", "0")}},
        {"logging out",
         toSettings,
         confirm("ButtonManager_Settings.logOutButton"),
         {R"({"logout":"true"})"},
         {},
         "Login"},
    });
}

// The same close button has a different duty for each modal. The reward, the prestige and the
// cheats may have changed the player's own data, so the profile is fetched again; the energy and
// the tutorials must not fetch it. The score calculator leads back to the leaderboard under it,
// and the slides, opened with nothing to return to, end on the news.
TEST_F(MenuRequestsTest, TheModalsCloseButtonAsksForWhatTheModalChanged) {
    SignIn();
    const auto openModal = [](const QString& modal) { return [modal] { Menu::Reference->OpenModal(modal); }; };
    ExpectAll({
        {"the raid's reward",
         openModal(Strings::modal_ChooseChest),
         ClickOn("Button_Close"),
         {kOwnProfile},
         {},
         {},
         "",
         "",
         {kRaidStatus}},
        {"the prestige", openModal(Strings::modal_Prestige), ClickOn("Button_Close"), {kOwnProfile}, {}, {}, ""},
        {"the energy", openModal(Strings::modal_Energy), ClickOn("Button_Close"), {}, {R"("status":"self")"}, {}, ""},
        {"the cheats", openModal(Strings::modal_Cheats), ClickOn("Button_Close"), {kOwnProfile}, {}, {}, ""},
        {"the tutorials", openModal("Tutorial"), ClickOn("Button_Close"), {}, {R"("status":"self")"}, {}, ""},
        {"the score calculator",
         openModal(Strings::modal_ScoreCalculator),
         ClickOn("Button_Close"),
         {},
         {},
         {},
         Strings::modal_CampaignLeaderboard},
        {"the slides, with nothing to go back to",
         [] { Menu::Reference->OpenSlides("Campaign", nullptr); },
         ClickOn("Button_Close"),
         {},
         {},
         {},
         Strings::modal_News},
    });
}

TEST_F(MenuRequestsTest, TheServersQuestionsSendTheAnswers) {
    SignIn();
    // Plays the server's part: the message is pushed to the client, which should open the matching
    // modal by its messageId.
    const auto asked = [this](const QString& message) { return [this, message] { Push(message); }; };
    // A refusal is sent too: "no" to the notices sends "0" instead of staying silent. Declining
    // the terms logs the player out and ends on the login screen, so that row has to be the last.
    ExpectAll({
        {"e-mail notices, yes",
         asked(R"({"messageId":"emailOptin"})"),
         ClickOn("ButtonManager_Modals.emailOptInButton"),
         {Setting("emailOptin", "1")},
         {},
         {},
         {},
         ""},
        {"e-mail notices, no",
         asked(R"({"messageId":"emailOptin"})"),
         ClickOn("ButtonManager_Modals.emailOptOutButton"),
         {Setting("emailOptin", "0")},
         {},
         {},
         {},
         ""},
        {"the terms, accepted",
         asked(R"({"messageId":"termsAndConditions"})"),
         ClickOn("ButtonManager_Modals.acceptTermsButton"),
         {R"({"updateTermsAndConditions":"true"})"}},
        {"the terms, declined",
         asked(R"({"messageId":"termsAndConditions"})"),
         ClickOn("ButtonManager_Modals.declineTermsButton"),
         {R"({"logout":"true"})"},
         {},
         "Login",
         ""},
    });
}

TEST_F(MenuRequestsTest, AnIntroductionsFormAsksForTheQuestionsAndSendsWhatIsTyped) {
    // Both this and the address have to be in place before signing in, since the form comes up by
    // itself afterwards. Waiting for its heading keeps the typing below from starting too early.
    showIntroductions = true;
    AccountOf().profile.email = "temp";
    SignIn();
    ASSERT_TRUE(WaitForText("Add your email"));
    EXPECT_TRUE(WaitUntil([this] {
        // Compared with whole requests, so the text must match to the letter. It has no value,
        // pushToken or index, which is why Setting cannot build it.
        return requests.contains(
            R"({"profile":true,"status":"changeSettings","os":"windows","settings":"securityQuestions"})");
    }));
    ExpectAll({
        {"an address typed twice",
         nullptr,
         [this] {
             // The address goes into both fields, the second being the confirmation, and a single
             // request with one copy of it is expected.
             Fill("Input_AddEmail", "ann@example.test");
             Fill("Input_AddEmailConfirm", "ann@example.test");
             Click("ButtonManager_Modals.confirmAddEmailButton");
         },
         {Setting("email", "ann@example.test")}},
    });
}

// A look-up that fails does not stop the client; it sends a log line with the name that was asked
// for, so the name has to appear in the message unchanged.
TEST_F(MenuRequestsTest, ALookUpThatFindsNothingIsReportedToTheMaster) {
    SignIn();
    ExpectAll({
        {"an object that a screen lacks",
         nullptr,
         [] { Menu::Reference->menuStates->GetObject("Nothing_Here"); },
         {R"({"clientLogs":true,"message":"OBJECT NAME NOT FOUND: Nothing_Here"})"}},
        {"a rarity without a colour",
         nullptr,
         [] { ColorPalette::Reference->GetRarityColor("Glittering"); },
         {R"({"clientLogs":true,"message":"Rarity Not Found: Glittering"})"}},
    });
}

// The profile is requested the same way each time, and the open screen decides what follows: the
// map adds the campaign setup, the raids add the raid status, and the shop adds neither, which the
// last row checks by forbidding a fragment of each.
TEST_F(MenuRequestsTest, AProfileAsksAgainForWhatCostsEnergyOnTheScreenItFinds) {
    SignIn();
    const auto profile = [] { Profile::Reference->GetProfile(); };
    ExpectAll({
        {"on the campaign map", [] { Open(Strings::menu_Campaign); }, profile, {kOwnProfile, kCampaignSetup}},
        {"on the raids", [] { Open(Strings::menu_Raids); }, profile, {kOwnProfile, kRaidStatus}},
        {"on the shop", [] { Open(Strings::menu_Shop); }, profile, {kOwnProfile}, {"raidInfo", R"("setup")"}},
    });
}

TEST_F(MenuRequestsTest, AProfileMarksWhatIsWornInTheCollection) {
    AccountOf().belongings.items = {{80005, 1}};
    SignIn();
    // Changed on the server's side after signing in, so only the profile fetched next can bring
    // the new avatar.
    AccountOf().profile.avatar = 80005;
    Profile::Reference->GetProfile();
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().avatar == 80005; }));
    // The profile holds the avatar as a number, while the collection keeps the worn item as text.
    // There is no second wait, so the mark has to be set by the time the new profile can be read.
    EXPECT_EQ(CollectionAsset::Of(collectionCategory::Avatars)->equippedItem, "80005");
}

TEST_F(MenuRequestsTest, TheQuestsButtonBuildsThePageFromTheProfileAsItStands) {
    SignIn();
    // Checked first because the next statement writes to the first entry. That write changes only
    // the client's copy, so the new text can reach the page only if the page is built from the
    // profile in memory.
    ASSERT_TRUE(Profile::Data().dailyAchievements && !Profile::Data().dailyAchievements->empty());
    (*Profile::Data().dailyAchievements)[0].description = "Ring the harbour bell at dawn";
    Click("Button_Quests");
    EXPECT_TRUE(WaitForText("Ring the harbour bell at dawn"));
}

TEST_F(MenuRequestsTest, ClosingTheModalsTakesTheCampaignsStageListAlong) {
    SignIn();
    Open(Strings::menu_Campaign);
    // The stage list needs the campaign's setup, which arrives some time after the menu opens.
    ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->receivedCampaignSetup; }));
    Click("Button_StageSelection");
    // Proves that the list is open, so that its absence at the end is the work of closing the
    // modal. The energy modal is opened over the list, and closing it has to take both away.
    ASSERT_TRUE(driver.CanClick("Button_CloseStages"));
    Click("Button_Energy");
    Click("Button_Close");
    EXPECT_EQ(CurrentModal(), "");
    EXPECT_FALSE(driver.CanClick("Button_CloseStages"));
}

TEST_F(MenuRequestsTest, ResettingTheMenusCountsDownToTheNextEnergyAgain) {
    SignIn();
    // Ten minutes ahead, with a fraction of a second that is cut off in the same way when the
    // value is stored and when it is compared. Only the client's profile is changed, so the
    // countdown can learn the time from nothing but the reset.
    const double next = Clock::UtcNow() + 600;
    Profile::Data().energy_timer = int(next);
    UpdateUI::Reference->ResetUI();
    EXPECT_EQ(EnergyCountdown::Reference->timeStamp, int(next));
}

}  // namespace
