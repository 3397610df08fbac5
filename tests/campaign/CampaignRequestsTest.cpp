// What the campaign's screens ask the servers for on each road, in the order they ask, and what the answers show.

#include "campaign/RoadJourney.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "foundation/shell/Menu.h"
#include "net/account/Profile.h"
#include "standin/progress/Raids.h"

namespace {

constexpr int kSorrelinsLeg = 110004, kSquireMuster = 110019;

using CampaignRequestsTest = RoadJourney;

TEST_F(CampaignRequestsTest, EachRoadAsksWhatItNeedsInItsOrder) {
    AccountOf().belongings.expansions.append(kSorrelinsLeg);
    SignIn();
    Record();
    const auto backToMain = [&] {
        Click("ButtonManager_MainMenu.playButton");
        Click("Button_Back");
    };

    const Road roads[] = {
        {"the main menu asks how the raid stands, and a live one takes the banner",
         backToMain,
         {R"({"raids":1,"status":"raidInfo"})"},
         {"Raid is live"}},
        {"once the raid is over, the banner leads to the expansions again",
         [&] {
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
             Click("Button_PageUp");
             Click("Open_Character_Sorrelin");
         },
         {R"({"campaign":true,"heroLevelSetup":true,"level":"Sorrelin-1-1"})"},
         {"Sorrelin - 1"}},
        {"the boss's levels ask for the masterminds of their nodes",
         [&] {
             Settle();
             UpdateUI_Campaign::Reference->OpenBossLevels();
         },
         {R"({"campaign":true,"nodeSetup":true,"node":"1-9"})"},
         {"Stage Boss"}},
        {"the leaderboard asks for the player's own part of the stage, a tier's tab for that tier",
         [&] {
             Click("Button_Back");
             Click("Button_Leaderboard");
             Wait(0.5f);
             Click("Gold");
         },
         {R"({"campaign":true,"campaignLeaderboard":true,"tier":"self","stage":1})",
          R"({"campaign":true,"campaignLeaderboard":true,"tier":"gold","stage":1})"},
         {"Refresh in: "}},
        {"a level that wants more energy than is held asks what a refill to play it costs",
         [&] {
             Click("Button_Close");
             AccountOf().profile.energy_available = 0;
             for (int page = 0; page < 4 && !driver.CanClick("Open_MM_Ysmay"); ++page) Click("Button_PageDown");
             Click("Open_MM_Ysmay");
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
        {"the third stage's tab without the squires' set offers the set, and asks for no map",
         [&] {
             // Back to the map, leaving the level's words unread.
             Menu::Reference->CloseModals();
             Click("Button_Back");
             Settle();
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
             Profile::Reference->GetProfile();
             ASSERT_TRUE(WaitUntil([] { return Profile::Reference->IsSquireMusterOwned(); }));
             Settle();
             Click("Button_StageSelection");
             Click("Stage 3 - The Squire's Road");
         },
         {R"({"campaign":true,"setup":true,"level":"","stage":3})",
          R"({"profile":"true","status":"self","energy":"true"})"}},
        {"the energy button asks the profile for the energy as the gauntlet sees it",
         [&] {
             ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->receivedCampaignSetup; }));
             Click("Button_Energy");
         },
         {R"({"profile":"true","status":"gauntlet","energy":"true"})"}},
        {"a profile that leaves out its quest lists is reported, once for each list",
         [&] {
             Click("Button_Close");
             Push(
                 R"({"messageId":"profileData","profileData":{"displayname":"Ann","level":3,"energy_available":10,"max_energy":10}})");
         },
         {R"({"clientLogs":true,"message":"Daily achievements is null: )",
          R"({"clientLogs":true,"message":"Daily achievements is null: )"}},
        {"a raid's fight, its energy agreed to, creates the raid's match and starts it",
         [&] {
             server->Get<standin::Raids>().raid.endsAt = server->Now() + 3600;
             Click("Button_Back");
             Click("Mode_Raids");
             ASSERT_TRUE(WaitForMenu("Raids"));
             Click("Button_PlayRaid");
             Click("Button_UseEnergy");
         },
         {R"({"raids":1,"status":"raidInfo"})", R"({"privateMatch":1,"create":1,"levelSetup":"raid"})",
          R"({"privateMatch":1,"start":1})"}},
    };
    for (const Road& road : roads) Walk(road);
}

}  // namespace
