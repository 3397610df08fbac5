// What the developer tools of a debug build ask the servers for, road by road, against a stand-in that allows cheats.

#include "devtools/console/Driver.h"
#include "devtools/harness/TestComponents.h"
#include "journeys/RequestRows.h"

namespace {

// Each row names a case, an optional preparation, the action and the requests it must cause. The
// helpers therefore return functions instead of acting: a table is built in full before its first
// row runs, and a direct call would act too early.
class DevToolsRequestsTest : public RequestRows {
protected:
    DevToolsRequestsTest() {
        platform.debugBuild = true;
        serverOptions.allowCheats = true;
    }
    auto OpenCheats() {
        return [this] {
            Click("Button_DevTools");
            Click("Button_OpenCheats");
            // A failed ASSERT leaves only this lambda, which is why it must return nothing.
            ASSERT_EQ(CurrentModal(), "Cheats");
        };
    }
    // The field and value are captured by copy, because the parameters are references that may be
    // gone by the time the row runs.
    static auto Set(const QString& field, const QVariant& value) {
        return [field, value] { Driver::Set(field, value); };
    }
    /// A test of the harness, by its name.
    template <class Test>
    static auto Run(const QString& name) {
        // The component is looked up when the row runs, not when the table is built. The result is
        // used without a null check, so the open scene must hold a component of that type.
        return [name] { Component::FindAny<Test>()->Run(name); };
    }
    static auto Call(const QString& method, const QVariantList& arguments = {}) {
        return [method, arguments] { Driver::Call(method, arguments); };
    }
};

TEST_F(DevToolsRequestsTest, InTheMenusTheToolsAskBothServers) {
    SignIn();
    // The rows share one client and their order matters: the first opens the cheats window, the
    // following ones use it as it stands, and a later row closes it before the store's tests
    // begin.
    ExpectAll({
        {"restarting the campaign",
         OpenCheats(),
         [this] {
             Click("Button_RestartCampaign");
             Click("MessageWindow.confirmButton");
         },
         {R"({"campaign":true,"restartCampaign":true})", kCampaignSetup}},
        {"the prestige cheat",
         [this] { Fill("Input_CheatPrestige", "2"); },
         ClickOn("Button_CheatPrestige"),
         {R"({"cheats":true,"command":"prestige","value":2})"}},
        {"silver from the cheats",
         nullptr,
         ClickOn("Button_CheatSilver"),
         {R"({"cheats":true,"os":"windows","command":"currency","currency":"silver"})"}},
        {"setting the campaign's level",
         [this] { Fill("Input_CampaignLevel", "1-2-3"); },
         [this] {
             // The text is read as stage, world and level in that order, so "1-2-3" must go out as
             // stage 1, world 2, level 3. The request is sent only after the message window has
             // been confirmed.
             Click("Button_SetCampaignLevel");
             Click("MessageWindow.confirmButton");
         },
         {R"({"campaign":true,"setCampaignLevel":true,"stage":1,"world":2,"level":3})", kCampaignSetup}},
        {"closing the cheats", nullptr, ClickOn("Button_Close"), {kOwnProfile}, {}, {}, ""},
        {"the store's hero screen",
         nullptr,
         Call("StoreTest.TestHeroScreen"),
         {R"({"newShop":"true","status":"listExpansions"})"},
         {},
         {},
         "BuyHero"},
        {"the energy price's test",
         nullptr,
         Set("StoreTest.testGetEnergyPrice", true),
         {R"({"newShop":"true","status":"getEnergyPrice"})"}},
        {"the odds' test",
         nullptr,
         Set("UnitTest_ChestPercentages.testRare", true),
         {R"({"newShop":true,"status":"listPercentages","chestType":"Rare"})"}},
    });
}

TEST_F(DevToolsRequestsTest, TheHarnessTestsAskTheServersToo) {
    SignIn();
    // value(0) gives an empty string if no sign-in was recorded, so the check below fails cleanly
    // instead of reading past the list.
    const QString signIn = requests.filter(R"({"login":true,)").value(0);
    ASSERT_FALSE(signIn.isEmpty());
    // The purchase that names nothing expects no request at all, only the message at the end of
    // its row.
    ExpectAll({
        {"a lot of data",
         nullptr,
         Run<Test_ServerJsonIssues>("MASTER: Send a lot of data"),
         {R"({"clientLogs":true,"message":"A long client log, repeated to see what a large request does."})"}},
        {"the chat's ban",
         nullptr,
         Run<Test_GlobalChat>("Check Ban Status"),
         {R"({"chat":true,"status":"banStatus"})"}},
        {"a tournament table",
         Set("Test_Tournament.roundNumber", "3"),
         Run<Test_Tournament>("Create lobby"),
         {R"({"privateMatch":true,"create":true,"levelSetup":"tournament","round":"3"})"}},
        {"a purchase that names nothing",
         nullptr,
         Run<Test_UpgradeExpansion>("null values test"),
         {},
         {},
         {},
         {},
         "Purchase Successful!"},
        {"joining a tournament",
         nullptr,
         [] {
             // The code has to be in place before the test runs, since it goes out as the
             // request's lobbyId.
             Driver::Set("Test_Tournament.lobbyCode", "T-77");
             Component::FindAny<Test_Tournament>()->Run("Join lobby");
         },
         {R"({"privateMatch":true,"join":true,"lobbyId":"T-77"})"}},
    });
    // The sign-in goes straight to its socket, past what the network reports sending, so it is read off the stand-in:
    // the same record as the first sign-in's, token and all.
    const qsizetype before = requests.size();
    Expect({"signing in again", nullptr, Run<Test_ForceLogout>("Force Logout"), {}});
    // Only what arrived after the count was taken is compared; otherwise the first sign-in would
    // match itself.
    SentInOrder::Expect(requests.mid(before), {{signIn}});
}

TEST_F(DevToolsRequestsTest, InAMatchTheToolsAskTheGameServer) {
    SignIn();
    Deal();
    // The hero for another seat is never chosen by name: the row expects "First Light", already in
    // place once the menu is open on the hero deck. The seat appears as an extra player field at
    // the end of the usual move request.
    ExpectAll({
        {"drawing a named villain",
         Call("DebugMenu.OpenOn", {"villain deck", "", 0}),
         [] {
             // DrawCard takes no arguments: the deck comes from OpenOn and the name from Choose,
             // so both must come first. With the villain deck open, the request is
             // forceDrawVillain.
             Driver::Call("DebugMenu.Choose", {"Ash Hound"});
             Driver::Call("DebugMenu.DrawCard", {});
         },
         {R"({"cheats":true,"game":true,"forceDrawVillain":true,"cardName":"Ash Hound"})"}},
        {"a hero for another seat",
         Call("DebugMenu.OpenOn", {"hero deck", "", 0}),
         Call("DebugMenu.SendToPlayer", {2}),
         {R"({"cheats":true,"game":true,"forceMoveCard":"true","from":"hero deck","to":"hand","cardIndex":0,)"
          R"("cardName":"First Light","cardType":"","cardGroup":"","player":2})"}},
        {"the match chat's ban",
         nullptr,
         Run<Test_GlobalChat>("Check Ban Status Game"),
         {R"({"game":true,"checkBanStatus":true})"}},
        {"razing the city",
         nullptr,
         Call("DebugMenu.DestroyCity"),
         {R"({"cheats":true,"game":true,"forceDestroyCity":true})"}},
        {"a developer's message",
         [] {
             // The message and the unlocking are set as preparation, because turning send on is
             // what makes the request go out.
             Driver::Set("RefreshServerMessage.devMessage", QVariantMap{{"devMessage", true}, {"message", "refresh"}});
             Driver::Set("RefreshServerMessage.unlocked", true);
         },
         Set("RefreshServerMessage.send", true),
         {R"({"devMessage":true,"message":"refresh"})"}},
    });
    // The panel's buttons, the one that ends the match last.
    for (const auto& [operation, flag] : {std::pair{"ForceSchemeTwist", "forceSchemeTwist"},
                                          {"ForceBystander", "forceBystander"},
                                          {"ForceMasterStrike", "forceMasterStrike"},
                                          {"ForceRecruitPoints", "forceRecruitPoints"},
                                          {"ForceVictoryPoints", "forceVictoryPoints"},
                                          {"ForceDrawVillain", "forceDrawVillain"},
                                          {"ForceAmbush", "forceAmbush"},
                                          {"Derp", "derp"},
                                          {"ForceTieGame", "tie"}}) {
        // The flag is listed beside each operation because it does not always follow from the
        // name: ForceAmbush sends "forceAmbush":true, but ForceTieGame sends "tie":true.
        Expect({operation,
                nullptr,
                Call(QString("DebugOptions.") + operation),
                {QString(R"({"cheats":true,"game":true,"%1":true})").arg(flag)}});
    }
}

}  // namespace
