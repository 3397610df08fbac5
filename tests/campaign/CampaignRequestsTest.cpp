// What the campaign's screens ask the servers for on each road, in the order they ask, and what the answers show.

#include "campaign/RoadJourney.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "net/account/Profile.h"

namespace {

constexpr int kSorrelinsLeg = 110004, kSquireMuster = 110019;

using CampaignRequestsTest = RoadJourney;

TEST_F(CampaignRequestsTest, EachRoadAsksWhatItNeedsInItsOrder) {
    AccountOf().belongings.expansions.append(kSorrelinsLeg);
    SignIn();
    Record();
    OpenMap();

    const Road roads[] = {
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
        {"the third stage's tab without the squires' set offers the set, and asks for no map",
         [&] {
             Click("Button_Close");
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
             Push(R"({"messageId":"profileData","profileData":{"displayname":"Ann","level":3,"max_energy":10}})");
         },
         {R"({"clientLogs":true,"message":"Daily achievements is null: )",
          R"({"clientLogs":true,"message":"Daily achievements is null: )"}},
    };
    for (const Road& road : roads) Walk(road);
}

}  // namespace
