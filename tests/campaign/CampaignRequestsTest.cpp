// What the campaign's screens ask the servers for on each road, in the order they ask, and what the answers show.

#include "campaign/RoadJourney.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "campaign/raids/RaidManager.h"
#include "foundation/shell/Menu.h"
#include "net/account/Profile.h"
#include "standin/progress/Career.h"
#include "standin/progress/Quests.h"
#include "standin/progress/Raids.h"

namespace {

// The first id goes into the account before the sign-in, so the hero's leg can be opened early in
// the table. The second is held back until the third stage's tab has been tried without it. Added
// sooner, it would make that tab open a map instead of the offer.
constexpr int kSorrelinsLeg = 110004, kSquireMuster = 110019;

using CampaignRequestsTest = RoadJourney;

// All roads are walked in one session, and each starts from the screen, the account and the raid
// that the one before it left. Moving, removing or inserting a road therefore changes what the
// later ones find. The raid ended for the chest, for example, is still over when the silver is
// claimed, and is opened again only for the raid's fight.
TEST_F(CampaignRequestsTest, EachRoadAsksWhatItNeedsInItsOrder) {
    standin::Account& account = AccountOf();
    account.belongings.expansions.append(kSorrelinsLeg);
    // No match is played before the road that opens a box, so the boxes must be in the account
    // from the start.
    account.lootBoxes = 2;
    // The second daily quest and the second lifetime one are done, the first daily one is not.
    account.questDay = server->Now() / standin::Quests::kDaySeconds;
    // Both finished quests stand at index 1 of their own lists, counted from 0, and that is the
    // number the two claim roads expect.
    account.quests = {{2, 1, false}, {1, 1, false}, {12, 6, false}};
    // The raid's match near the end of the table is played to its last move, so it is set up
    // short.
    rig = [](standin::MatchSetup& setup) { MakeShort(setup); };
    SignIn();
    Record();
    // Leaving the main menu and coming back makes it appear anew, which is what sends the raid
    // question. Two roads need that, one with the raid live and one with it over.
    const auto backToMain = [&] {
        Click("ButtonManager_MainMenu.playButton");
        Click("Button_Back");
    };

    // An entry holds, in this order, its name, its steps, the requests expected, the texts to be
    // shown, the requests that must not go out, the modal to be open and the texts that must be
    // gone. Parts at the end may be left out, but an earlier one needs empty braces to keep the
    // later ones in place. The third stage without its set, for instance, expects no request and
    // no text, rules out a map request and wants BuySquireMuster open.
    const Road roads[] = {
        {"the main menu asks how the raid stands, and a live one takes the banner",
         backToMain,
         {R"({"raids":1,"status":"raidInfo"})"},
         {"Raid is live"}},
        {"the raid's countdown, run out, asks again how the raid stands",
         [&] {
             // The pushed status gives the countdown one second, and the wait of 2.5 seconds
             // leaves time for it to run out and for the new question to be sent.
             Push(
                 R"({"messageId":"raidStatus","status":"live","claim":false,"time":1,"reward":"","raidPosition":-1,"raidScore":0,"victory":false})",
                 standin::Link::Game);
             Wait(2.5f);
         },
         {R"({"raids":1,"status":"raidInfo"})"}},
        {"once the raid is over, the banner leads to the expansions again",
         [&] {
             // The raid has to end before the main menu is shown again, since the banner follows
             // the answer to the question asked there. The first road left "Raid is live" on it,
             // so that text must now be gone.
             server->Get<standin::Raids>().raid.endsAt = server->Now();
             backToMain();
         },
         {R"({"raids":1,"status":"raidInfo"})"},
         {"Expansions"},
         {},
         {},
         {"Raid is live"}},
        {"the campaign's map is asked for as it opens, with the energy",
         [&] { OpenMap(); },
         {R"({"campaign":true,"setup":true,"level":"","stage":1})",
          R"({"profile":"true","status":"self","energy":"true"})"}},
        {"a hero's leg asks for its first level by the hero's name, without a stage",
         [&] {
             // The level's name has the hero where a stage's levels have a number, Sorrelin-1-1
             // beside 1-5-1 further down, and the request carries no stage.
             Click("Button_PageUp");
             Click("Open_Character_Sorrelin");
         },
         {R"({"campaign":true,"heroLevelSetup":true,"level":"Sorrelin-1-1"})"},
         {"Sorrelin - 1"}},
        {"the boss's levels ask for the masterminds of their nodes",
         [&] {
             Settle();
             // The screen's method is called directly instead of a button being clicked, so this
             // road covers the request and the title, not the player's way there.
             UpdateUI_Campaign::Reference->OpenBossLevels();
         },
         {R"({"campaign":true,"nodeSetup":true,"node":"1-9"})"},
         {"Stage Boss"}},
        {"the leaderboard asks for the player's own part of the stage, a tier's tab for that tier",
         [&] {
             // Opening the board sends the question for "self", and the tap on Gold sends the
             // second one. Gold stays chosen, and the next road relies on that when it changes the
             // stage alone.
             Click("Button_Back");
             Click("Button_Leaderboard");
             Wait(0.5f);
             Click("Gold");
         },
         {R"({"campaign":true,"campaignLeaderboard":true,"tier":"self","stage":1})",
          R"({"campaign":true,"campaignLeaderboard":true,"tier":"gold","stage":1})"},
         {"Refresh in: "}},
        {"another stage's tab of the leaderboard asks for the same tier in that stage",
         [&] {
             Click("Button_LeaderboardStages");
             Click("Stage 2 - The Eight, Epic");
         },
         {R"({"campaign":true,"campaignLeaderboard":true,"tier":"gold","stage":2})"}},
        {"a tier's list whose refresh time runs out is asked for again",
         [&] {
             // The pushed list is one of stage 1 although stage 2 was chosen just before, and the
             // request expected is for stage 1. The question is thus repeated for the list that
             // arrived, with its own stage and tier.
             Push(R"({"messageId":"campaignLeaderboard","leaderBoard":[],"stage":1,"tier":"gold","refreshTimer":1})",
                  standin::Link::Game);
             Wait(2.5f);
         },
         {R"({"campaign":true,"campaignLeaderboard":true,"tier":"gold","stage":1})"}},
        {"a level that wants more energy than is held asks what a refill to play it costs",
         [&] {
             Click("Button_Close");
             // The energy has to be gone from the account before the level is opened, or the level
             // would offer to be played instead of asking for energy.
             AccountOf().profile.energy_available = 0;
             // Which page the map stands on depends on the earlier roads. The loop turns no page
             // if the entry can already be clicked and gives up after four, so that a lost entry
             // fails at the click below instead of looping for ever.
             for (int page = 0; page < 4 && !driver.CanClick("Open_MM_Ysmay"); ++page) Click("Button_PageDown");
             Click("Open_MM_Ysmay");
             // A failed ASSERT returns from this lambda alone. It skips the road's remaining steps
             // but does not by itself leave the test.
             ASSERT_TRUE(WaitForText("Level: 1 - 1"));
             Click("Button_NeedEnergy");
         },
         {R"({"newShop":true,"status":"campaignEnergy","campaignEnergy":"check","level":"1-1","os":"windows"})"},
         {"Refill and play for 50 gold?"}},
        {"taking the offer buys the refill, and the level's words begin",
         [&] { Click("MessageWindow.confirmButton"); },
         {R"({"newShop":true,"status":"campaignEnergy","campaignEnergy":"buy","level":"1-1","os":"windows"})"},
         {},
         {},
         "story"},
        {"an energy status that arrives on the map asks for the chosen level again, to redraw what it costs",
         [&] {
             Settle();
             // The message tells the energy held, 4 of 10, but nothing of the level, so the map
             // has to ask for 1-1-1 again to show its cost beside the new amount.
             Push(
                 R"({"messageId":"energyStatus","energy_available":4,"max_energy":10,"nextEnergy":0,"newSlot":false})");
         },
         {R"({"campaign":true,"levelSetup":true,"level":"1-1-1"})"}},
        {"the third stage's tab without the squires' set offers the set, and asks for no map",
         [&] {
             // Back to the map, leaving the level's words unread.
             Menu::Reference->CloseModals();
             Click("Button_Back");
             Settle();
             // The request ruled out is given as the piece "setup":true. It fits a map request for
             // whichever stage, but not a levelSetup one, because it begins with the quotation
             // mark.
             Click("Button_StageSelection");
             Click("Stage 3 - The Squire's Road");
         },
         {},
         {},
         {R"("setup":true)"},
         "BuySquireMuster"},
        {"with the set owned, the same tab asks for the third stage's map",
         [&] {
             Click("Button_Close");
             AccountOf().belongings.expansions.append(kSquireMuster);
             // The set was added on the server's side, while the client goes by the last profile
             // it received. It must fetch the profile and see the set as owned before the tab is
             // tapped, or the offer could come up again.
             Profile::Reference->GetProfile();
             ASSERT_TRUE(WaitUntil([] { return Profile::Reference->IsSquireMusterOwned(); }));
             Settle();
             Click("Button_StageSelection");
             Click("Stage 3 - The Squire's Road");
         },
         {R"({"campaign":true,"setup":true,"level":"","stage":3})",
          R"({"profile":"true","status":"self","energy":"true"})"}},
        {"past the first four worlds, a level of a mastermind not owned offers that mastermind",
         [&] {
             // Four worlds of six levels are entered as won with 10 points and 3 stars each, from
             // 1-1-1 to 1-4-6, which makes world 5 the highest one open.
             for (int world = 1; world <= 4; ++world)
                 for (int level = 1; level <= 6; ++level)
                     AccountOf().campaign.append({QString("1-%1-%2").arg(world).arg(level), 10, 3, true});
             Profile::Reference->GetProfile();
             // The waits keep the answers apart: first the profile with the new progress, then the
             // map already asked for, and after the tab the map of stage 1 with world 5 open.
             // Without the last one the paging below could run over the old map.
             ASSERT_TRUE(WaitUntil([] { return Profile::Data().highestServerLevel >= 5; }));
             ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->receivedCampaignSetup; }));
             Settle();
             Click("Button_StageSelection");
             Click("Stage 1 - The Eight");
             ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->currentSetup.highestWorld == 5; }));
             for (int page = 0; page < 4 && !driver.CanClick("Open_MM_Jowlsy"); ++page) Click("Button_PageUp");
             Click("Open_MM_Jowlsy");
             ASSERT_TRUE(WaitForText("GET JOWLSY"));
             // Since the mastermind of 1-5-1 is not owned, this button leads to the BuyMasterMind
             // modal.
             Click("Button_GetUnlimitedEnergy");
         },
         {R"({"campaign":true,"levelSetup":true,"level":"1-5-1"})"},
         {},
         {},
         "BuyMasterMind"},
        {"the energy button asks the profile for the energy as the gauntlet sees it",
         [&] {
             Click("Button_Close");
             ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->receivedCampaignSetup; }));
             Click("Button_Energy");
         },
         {R"({"profile":"true","status":"gauntlet","energy":"true"})"}},
        {"the energy countdown, run out, asks for the energy, and an answer that there is some asks for the profile",
         [&] {
             // The profile fetched here hands the client a countdown of two seconds, and the wait
             // of three outlasts it. The energy must be above zero, because it is an answer with
             // some energy in it that sets off the second request.
             AccountOf().profile.energy_available = 8;
             AccountOf().nextEnergyAt = server->Now() + 2;
             Profile::Reference->GetProfile();
             Wait(3);
         },
         {R"({"profile":"true","status":"gauntlet","energy":"true"})",
          R"({"profile":"true","status":"self","os":"windows"})"}},
        {"a profile that leaves out its quest lists is reported, once for each list",
         [&] {
             Click("Button_Close");
             // This profile has neither quest list, and both lists are reported in the same words,
             // so the same line is expected twice. The expected text stops before its closing
             // quotation mark, which leaves open what follows it.
             Push(
                 R"({"messageId":"profileData","profileData":{"displayname":"Ann","level":3,"energy_available":10,"max_energy":10}})");
         },
         {R"({"clientLogs":true,"message":"Daily achievements is null: )",
          R"({"clientLogs":true,"message":"Daily achievements is null: )"}},
        {"a loot box on the road asks the game server to open one, and shows what it held",
         [&] {
             ASSERT_TRUE(WaitUntil([&] { return driver.CanClick("Button_LootBox"); }));
             Click("Button_LootBox");
         },
         {R"({"campaign":true,"loot":true})"},
         {},
         {},
         "LootItem"},
        {"a done daily quest is claimed by its place in the list, not by its id",
         [&] {
             Click("Button_TakeLoot");
             // How many menus lie above the quests button depends on the roads before, so the way
             // back is walked until the button can be clicked, four steps at most.
             for (int back = 0; back < 4 && !driver.CanClick("Button_Quests"); ++back) Click("Button_Back");
             Click("Button_Quests");
             ASSERT_TRUE(WaitForText("Win a level of the campaign"));
             Click("claimButton");
         },
         {R"({"profile":true,"status":"claimReward","type":"daily_achievements","index":1,"os":"windows"})"},
         {"Claimed"}},
        {"a done lifetime quest is claimed by its place in its own list",
         [&] {
             // The lifetime list stands below the daily one.
             ASSERT_TRUE(WaitForText("Claimed"));
             // The daily quest must already read "Claimed", or its own button could be clicked a
             // second time. The wheel then turns over the daily list, at most ten times, until the
             // lifetime quest's button comes within reach.
             for (int turn = 0; turn < 10 && !driver.CanClick("claimButton"); ++turn) {
                 driver.TurnWheel(driver.Locate("Win a level of the campaign"), -3);
                 Wait(0.2f);
             }
             Click("claimButton");
         },
         {R"({"profile":true,"status":"claimReward","type":"lifeTimeAchievements","index":1,"os":"windows"})"}},
        {"at the top level the prestige is asked for, and its answer shows it taken",
         [&] {
             // The right to a prestige reaches the client with the profile, so the level is raised
             // on the server first and the profile fetched before the buttons are tried.
             AccountOf().profile.level = standin::Career::kTopLevel;
             Profile::Reference->GetProfile();
             ASSERT_TRUE(WaitUntil([] { return Profile::Data().canPrestige; }));
             Click("Button_Profile");
             Click("Button_Prestige");
             Click("Button_PrestigeUp");
         },
         {R"({"profile":true,"status":"prestigeUp","os":"windows"})"},
         {"A new prestige!"}},
        {"once a raid the player fought in is over, the chest chosen claims the reward",
         [&] {
             // The score and the end of the raid must both be in place before the raids are
             // opened, since the chest modal comes up by itself for a reward that waits.
             standin::Raids& raids = server->Get<standin::Raids>();
             raids.raid.scores["Ann"] = standin::Raids::kScoreForChest;
             raids.raid.endsAt = server->Now();
             Menu::Reference->CloseModals();
             Click("Button_Back");
             OpenMode("Mode_Raids");
             ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChooseChest"; }));
             Click("Button_Chest_1");
         },
         {R"({"inventory":true,"status":"claimReward"})"}},
        {"rewards of a raid that are not three chests are reported",
         [&] { Push(R"({"messageId":"raidReward","rewards":[]})"); },
         {R"({"clientLogs":true,"message":"Rewards Length Not 3")"}},
        {"a raid fought for less than a chest pays silver, claimed with one tap and then shown as claimed",
         [&] {
             standin::Raids& raids = server->Get<standin::Raids>();
             // The raid is still over from the chest road. Clearing the claims lets the same raid
             // pay once more, and a score one point short of the chest turns the reward into
             // silver.
             raids.raid.claimed.clear();
             raids.raid.scores["Ann"] = standin::Raids::kScoreForChest - 1;
             Click("Button_Close");
             // The tap on the raids has to wait until the reward has reached the client, because
             // the modal is expected to come up from that tap.
             ASSERT_TRUE(WaitUntil([] { return !RaidManager::Reference->reward.isEmpty(); }));
             Click("Mode_Raids");
             ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChooseChest"; }));
             Click("Button_TakeSilver");
         },
         {R"({"inventory":true,"status":"claimReward"})"},
         {"Claimed. Well fought."},
         {},
         "ChooseChest"},
        {"the energy button in an own lobby closes it first, then asks for the energy as the gauntlet sees it",
         [&] {
             // The order is the point here: the lobby's closing must go out before the energy
             // question, and the window that asked about it must be gone afterwards.
             Click("Button_Close");
             Click("Mode_Friends");
             Click("Button_SetUpFriends");
             Click("Button_StartMatch");
             ASSERT_TRUE(WaitForMenu("PrivateMatch"));
             Click("Button_Energy");
             Click("MessageWindow.confirmButton");
         },
         {R"({"privateMatch":"true","close":"true"})", R"({"profile":"true","status":"gauntlet","energy":"true"})"},
         {},
         {},
         {},
         {"Do you want to close the private match you started?"}},
        {"a raid's fight, its energy agreed to, creates the raid's match and starts it",
         [&] {
             // The chest road ended the raid, so it is given another hour. Without that there
             // would be no live raid to fight.
             server->Get<standin::Raids>().raid.endsAt = server->Now() + 3600;
             ASSERT_TRUE(WaitForMenu("Play"));
             Click("Button_Back");
             OpenMode("Mode_Raids");
             ASSERT_TRUE(WaitForMenu("Raids"));
             Click("Button_PlayRaid");
             Click("Button_UseEnergy");
         },
         {R"({"raids":1,"status":"raidInfo"})", R"({"privateMatch":1,"create":1,"levelSetup":"raid"})",
          R"({"privateMatch":1,"start":1})"}},
        {"after that match, with no energy left, a refill bought for the raid fights it at once",
         [&] {
             ASSERT_TRUE(WaitForOwnMove());
             PlayToTheEnd();
             ASSERT_TRUE(WaitForText("Enjoying", 60));
             Click("Button_RateLater");
             LeaveResults();
             // The energy is emptied on the server, and the client must have seen the zero before
             // the raids are opened, or the refill button would not be offered.
             AccountOf().profile.energy_available = 0;
             Profile::Reference->GetProfile();
             ASSERT_TRUE(WaitUntil([] { return Profile::Data().energy_available == 0; }));
             Click("Mode_Raids");
             ASSERT_TRUE(WaitForMenu("Raids"));
             // The raid takes the place of a level's name in both shop requests. After the
             // purchase the match is created and started without a further question about using
             // energy, so no such click follows.
             Click("Button_RaidNeedEnergy");
             ASSERT_TRUE(WaitForText("Refill and play for 50 gold?"));
             Click("MessageWindow.confirmButton");
         },
         {R"({"newShop":true,"status":"campaignEnergy","campaignEnergy":"check","level":"raid","os":"windows"})",
          R"({"newShop":true,"status":"campaignEnergy","campaignEnergy":"buy","level":"raid","os":"windows"})",
          R"({"privateMatch":1,"create":1,"levelSetup":"raid"})", R"({"privateMatch":1,"start":1})"}},
    };
    for (const Road& road : roads) Walk(road);
}

}  // namespace
