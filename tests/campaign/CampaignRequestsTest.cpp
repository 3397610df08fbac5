// What the campaign's screens ask the servers for on each road, in the order they ask, and what the answers show.

#include "campaign/CampaignJourney.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"
#include "standin/wire/Json.h"

namespace {

constexpr int kSorrelinsLeg = 110004, kSquireMuster = 110019;

class CampaignRequestsTest : public CampaignJourney {
protected:
    /// One road: what is done, the requests that must follow among all that it sends (each the whole compact text,
    /// or a part of it), in this order, those that must not, and the texts and the modal on screen once the answers
    /// are in.
    struct Road {
        const char* name;
        std::function<void()> stimulus;
        QStringList sent;
        QStringList shown = {};
        QStringList notSent = {};
        QString modal = {};
    };

    /// From now on, what the client sends over both connections, in its order, written compactly.
    void Record() {
        Network& network = *Network::Reference;
        network.onSent.AddListener(&network, [this](const QString& text) {
            const boost::json::value value = standin::wire::Parse(text.toUtf8());
            sentInOrder << (value.is_object() ? QString::fromUtf8(standin::wire::Encode(value.as_object())) : text);
        });
    }

    void Walk(const Road& road) {
        SCOPED_TRACE(road.name);
        const qsizetype before = sentInOrder.size();
        road.stimulus();
        Wait(0.6f);
        const QStringList made = sentInOrder.mid(before);
        qsizetype next = 0;
        for (const QString& expected : road.sent) {
            while (next < made.size() && !made[next].contains(expected)) ++next;
            ASSERT_LT(next, made.size()) << "not sent, or not in this order: " << expected.toStdString() << "\nsent:\n"
                                         << made.join('\n').toStdString();
            ++next;
        }
        for (const QString& refused : road.notSent)
            EXPECT_TRUE(made.filter(refused).isEmpty()) << "sent: " << refused.toStdString();
        for (const QString& text : road.shown) EXPECT_TRUE(WaitForText(text, 2)) << text.toStdString();
        if (!road.modal.isEmpty()) EXPECT_EQ(CurrentModal(), road.modal);
    }
    QStringList sentInOrder;
    /// Past the send locks of the campaign's requests.
    void Settle() { Wait(0.3f); }
};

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
