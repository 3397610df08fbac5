// What the profile's messages make the client ask the servers for, on each screen, in the order it asks.

#include "campaign/RoadJourney.h"
#include "foundation/shell/Menu.h"

namespace {

using ProfileRequestsTest = RoadJourney;

// What the client sends when it asks for its own profile; kMap below is the request for the whole
// campaign map.
constexpr auto kProfile = R"({"profile":"true","status":"self","os":"windows"})";
constexpr auto kMap = R"({"campaign":true,"setup":true,"level":"","stage":1})";

QString Bought(const QString& name, const QString& type) {
    // Both values are given in one call to arg, so a percent sign in the name would not be taken
    // for a placeholder. The type decides which of the requests below follow.
    return QString(R"({"messageId":"upgradeExpansionSuccess","expansionName":"%1","level":1,"expansionType":"%2"})")
        .arg(name, type);
}

TEST_F(ProfileRequestsTest, EachMessageAsksWhatItNeedsInItsOrder) {
    // Set before the sign-in, so the client starts with its bars partly empty and the refill has
    // something to change.
    AccountOf().profile.energy_available = 3;
    SignIn();
    Record();
    OpenMap();

    // The roads build on each other: each starts on the screen and with the account that the one
    // before left behind. After the requests come the texts to be seen and then the fragments that
    // must not be sent.
    const Road roads[] = {
        {"a refill on the campaign's map fills the bars, asks again for the level on show, then for the profile",
         [&] {
             Click("Open_MM_Ysmay");
             ASSERT_TRUE(WaitForText("Level: 1 - 1"));
             // Lets the requests made by opening the level pass first, so that only those caused
             // by the refill are compared.
             Settle();
             // The account has to change before the message arrives, because the profile asked for
             // afterwards is read from it: 10/10 and 450.
             AccountOf().profile.energy_available = AccountOf().profile.max_energy;
             AccountOf().profile.gold = 450;
             Push(R"({"messageId":"energyReset","energyReset":true,"gold":450})");
         },
         {R"({"newShop":"true","status":"getRefillPrice"})", R"({"newShop":"true","status":"getEnergyPrice"})",
          R"({"campaign":true,"levelSetup":true,"level":"1-1-1"})", kProfile},
         {"10/10", "450"}},
        {"the energy modal's refill is bought for gold through the profile",
         [&] {
             // The first road filled the energy, so it is lowered again before the refill is
             // bought.
             AccountOf().profile.energy_available = 3;
             Click("Button_Energy");
             ASSERT_TRUE(WaitForText("50g"));
             Click("Button_BuyRefill");
         },
         {R"({"newShop":true,"status":"buy","currency":"gold","type":"shop","packType":"bronze_pack","data":"100","os":"windows"})"}},
        {"an expansion bought on the campaign's map asks for the whole map, then for the profile",
         [&] {
             // The energy modal of the road before is still open over the map.
             Click("Button_Close");
             Settle();
             Push(Bought("Amberfell", "expansion"));
         },
         {kMap, kProfile}},
        {"a hero's leg bought while heroes are chosen asks for the profile, and for no map",
         [&] {
             Settle();
             // Leaves the map for the screen where heroes are chosen; there the same kind of
             // message asks for the profile alone.
             Menu::Reference->OpenMenu("SoloMatch");
             Push(Bought("Harlowe", "heroesExpansion"));
         },
         {kProfile},
         {},
         {R"("setup":true)"}},
        {"a hero's leg bought anywhere else asks for nothing",
         [&] {
             Menu::Reference->OpenMenu("Main");
             Push(Bought("Wendle", "heroesExpansion"));
         },
         {},
         {"Purchase Successful!", "Enjoy WENDLE's Levels"},
         {R"("status":"self","os")", R"("setup":true)"}},
    };
    for (const Road& road : roads) Walk(road);
}

}  // namespace
