/*
 * Fills the test components with actions that feed made-up records, JSON texts and settings to the
 * client's screens and handlers. AddTests or CreateTests only registers the lambdas; the base
 * class calls them later, when a button is set. They capture `this` and read the settings at that
 * moment, so a changed setting counts without building the list again. Three components stand
 * apart from that list: TestCardSelection acts once on start, TestButtonListeners reacts to edits,
 * and TestServerResponse answers lookups by message id.
 */
#include "devtools/harness/TestComponents.h"

#include "board/effects/AttackRecruitFX.h"
#include "board/model/Gameboard.h"
#include "board/piles/ViewPiles.h"
#include "campaign/levels/CampaignManager.h"
#include "campaign/rewards/RewardManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/core/Listener.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/network/Http.h"
#include "engine/platform/Logging.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "foundation/features/CalloutMenuFeature.h"
#include "foundation/features/FeatureInfo.h"
#include "foundation/features/FeatureInfoManager.h"
#include "foundation/log/Log.h"
#include "foundation/paging/PageViewer.h"
#include "foundation/shell/Menu.h"
#include "foundation/tabs/Input_TabSelection.h"
#include "lobby/chat/Data_Chat.h"
#include "lobby/chat/Data_GlobalChat.h"
#include "lobby/score/ScoreTracker.h"
#include "lobby/score/Stat_Score.h"
#include "lobby/spectate/Data_Spectator.h"
#include "lobby/spectate/SpectatorManager.h"
#include "lobby/tournament/TournamentManager.h"
#include "match/records/GSData.h"
#include "match/records/TurnRecords.h"
#include "match/state/GameState.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"
#include "net/connection/SocketConnection.h"
#include "prompts/selection/SelectionManager.h"

namespace {

/// A request of no kind that the servers know.
struct UnknownDataTest {
    bool game = true;
    bool unknown = true;
};
BOOST_DESCRIBE_STRUCT(UnknownDataTest, (), (game, unknown))

struct UpgradeExpansionTest {
    QString messageId = "upgradeExpansionSuccess";
    bool purchaseFinish = true;
    int upgradeSuccess = 1;
};
BOOST_DESCRIBE_STRUCT(UpgradeExpansionTest, (), (messageId, purchaseFinish, upgradeSuccess))

constexpr int kAbortedErrorCode = 10053;
// Divided by 1000.f for the timer, which counts in seconds: 100 becomes 0.1, used for both the
// first delay and the interval.
constexpr int kPollMilliseconds = 100;
constexpr float kSplitSeconds = 0.2f;

}  // namespace

void Test_Allies::AddTests() {
    Add("Initialize Test", [] {
        Gameboard::Reference->SetupAllies(
            List<alliesData>{{CardDataBase::TitleOfUid(2), 30}, {"Gunnvar", 15}, {"Ondria", 15}});
    });
    // The campaign's level panel with two, one or no allies beside the heroes.
    for (const int allies : {2, 1, 0}) {
        // `allies` is captured by value because the loop is long over when the button is set.
        Add(QString("Level Setup: Show %1 Allies").arg(allies), [allies] {
            LevelSetup level;
            level.mastermind = "Zelvane Exilebrand Epic";
            level.scheme = CardDataBase::TitleOfScheme(12);
            level.villains = {"Morglum"};
            level.heroes = {"Quillandra Dawnmere", "Oberine Grievholt", "Tuvasko"};
            level.reward = "1 random_chest";
            for (const char* ally : {"Gunnvar", "Ondria"}) {
                // Takes names from the front until the count is reached. With `allies` 1,
                // "Gunnvar" goes in at size 0, then 1 < 1 fails and "Ondria" stays out; with 0
                // neither goes in.
                if (level.allies.size() < allies) level.allies.push_back(ally);
            }
            // The level has to be in place before the next call, which takes no argument to
            // receive it.
            CampaignManager::Reference->currentLevel = level;
            CampaignManager::Reference->LevelSetupCharacters();
        });
    }
}

void Test_AsyncHttp::AddTests() {
    Add("Async HTTP", [this] {
        // Shared by the reply callback and the poll, both of which outlive this lambda. The
        // optional stays empty until a reply arrives, and that is how the poll tells waiting from
        // done.
        auto done = std::make_shared<std::optional<HttpReply>>();
        Http::Get(Network::Reference->masterServer + "/alive", this, [done](const HttpReply& reply) { *done = reply; });
        // Polled as the check was meant to be: every 100 ms until the answer is in.
        Every(
            kPollMilliseconds / 1000.f, kPollMilliseconds / 1000.f,
            [this, done] {
                if (!*done) return;
                // Copied out before the reset below, which destroys the stored reply.
                const HttpReply reply = **done;
                done->reset();
                // Ends the repetition by the name given to Every. The lines after it use only the
                // local copy of the reply.
                CancelDelayed("alive");
                const bool networkError = reply.Unreachable();
                LogLine("error: " + QString(networkError ? "true" : "false"));
                LogLine("error: " + reply.error);
                LogLine(networkError ? "ConnectedToTheInternet: FALSE" : "ConnectedToTheInternet: TRUE");
            },
            "alive");
    });
}

void Test_PageViewer::AddTests() {
    Add("Init Viewer", [this] {
        // The link is optional and is tested when the action runs, so a component without a viewer
        // still starts and its actions do nothing.
        if (viewer) viewer->Init(listOfStates);
    });
    Add("Go To Next Page", [this] {
        if (viewer) viewer->GoToNextPage();
    });
    Add("Go To Next Page", [this] {
        if (viewer) viewer->GoToPreviousPage();
    });
}

void Test_ScoreInfo::AddTests() {
    Add("Set Score", [this] {
        // The score is stored first because ShowCurrentScore takes none. It stays stored even when
        // the modal does not exist and nothing is shown.
        Data_ScoreTracker::Reference->data.score = score;
        if (ModalState_ScoreInfo::Reference) ModalState_ScoreInfo::Reference->ShowCurrentScore();
    });
}

void Test_Slides::AddTests() {
    Add("initialize", [this] { Menu::Reference->OpenSlides(topicString); });
}

void Test_TabSelection::AddTests() {
    Add("Init Dynamic Tabs", [this] {
        if (tabSelection)
            tabSelection->Initialize({"Stage 1_40/50", "Stage 2_0/50", "Stage 3_20/50", "Stage 4_30/50"}, selection);
    });
}

void Test_UpgradeExpansion::AddTests() {
    // Sends the struct's defaults through the JSON writer, so the handler gets text as it would
    // from a server.
    Add("null values test",
        [] { Profile::Reference->ExpansionsPurchaseSuccessful(json::Write(UpgradeExpansionTest())); });
}

void Test_ItemViewer::AddTests() {
    const std::pair<const char*, const char*> items[] = {
        {"View Sleeve", "10001"},          {"View Rare Sleeve", "20001"},  {"View Playmat", "30001"},
        {"View Ultra Rare Card", "40001"}, {"View Rare Card", "50001"},    {"View Emote", "60001"},
        {"View Avatar", "70001"},          {"View Avatar Frame", "90001"}, {"View Physical Item", "100001"},
        {"View Attack FX", "120001"},      {"View Recruit FX", "130001"}};
    for (const auto& [name, id] : items) {
        // `id` points to a string literal, which lives as long as the program, so the lambda may
        // keep it after the local table is gone.
        Add(name, [this, id] {
            // The linked viewer wins; without one, whichever ItemViewer is found at that moment is
            // used, and with none the action does nothing.
            const Ref<ItemViewer> viewer = itemViewer ? itemViewer : FindAny<ItemViewer>();
            if (viewer) viewer->Init(id, false, false);
        });
    }
}

void Test_Modal_ItemViewer::AddTests() {
    // The category is the id's prefix: 1 gives "10001" and 12 gives "120001".
    Add("Initialize Test", [this] { UpdateUI_ItemViewer::Reference->Init(QString::number(category) + "0001"); });
}

QString Test_SilverShop::StateName(int state) {
    static const QStringList kStates{"buyChests", "openChests", "viewItems"};
    // States count from 1 and the list from 0, so 1 gives "buyChests". QStringList::value returns
    // an empty string outside the list, so 0 and 4 are harmless here where an index operator would
    // not be.
    return kStates.value(state - 1);
}

void Test_SilverShop::AddTests() {
    Add("Change State", [this] { UpdateUI_SilverShop::Reference->SetState(StateName(state)); });
}

void Test_AlliesRecruitFX::AddTests() {
    Add("Show Recruit FX", [this] {
        const Ref<Gameboard> board = Gameboard::Reference;
        const Ref<SceneObject> ally = board ? board->alliesList.ValueOr(alliesIndex).obj : nullptr;
        // The number is appended without padding: 1 gives "130001", but 10 gives "1300010", one
        // digit longer.
        if (ally) ally->Add<AttackRecruitFX>()->Initialize("13000" + QString::number(fxAnimationNumber), nullptr);
    });
}

void Test_MenuCard::AddTests() {
    // Looks the face up anew for each action instead of keeping it, and gives null without a
    // `menuCard`. The actions hold this lambda by value, as the local one ends with AddTests.
    const auto texture = [this]() -> Ref<CardTexture> {
        return menuCard ? menuCard->FindBelow<CardTexture>() : nullptr;
    };
    Add("Change Texture", [this, texture] {
        // `card` only lends its object name, which is taken as the card name; the face that
        // changes is the one below `menuCard`.
        if (const Ref<CardTexture> face = texture(); face && card) face->Initialize(card->Name());
    });
    Add("Change RARE", [this, texture] {
        if (const Ref<CardTexture> face = texture(); face && card) face->InitializeRare(card->Name(), false);
    });
    Add("Change ULTRA RARE", [this, texture] {
        if (const Ref<CardTexture> face = texture(); face && card) face->InitializeUltraRare(card->Name(), false, "");
    });
    Add("Play Attack / Recruit FX", [this] {
        if (!menuCard) return;
        const QString effect = QString(attackFx ? "12000" : "13000") + QString::number(fxAnimationNumber);
        menuCard->Add<AttackRecruitFX>()->Initialize(effect, nullptr);
    });
}

void Test_MenuFeature::AddTests() {
    Add("Set Shape", [this] {
        if (callout && testFeature) callout->Initialize(testFeature);
    });
    Add("Next Feature", [this] { FeatureInfoManager::Reference->StartShowFeatures(menuName); });
}

// The arc cosine of the unit vector's x gives 0 to 180 degrees, and the sign of y picks the half.
// For (0, -2) the unit x is 0, which gives 90, and the negative y makes it -90; (-1, 0) gives 180.
float Test_AngleTest::AngleOf(QVector2D direction) {
    // Without this a zero vector would come out as 90, because its normalized x is 0 and the arc
    // cosine of 0 is 90 degrees.
    if (direction.isNull()) return 0;
    // Rounding can push the unit x slightly past 1 or -1, where the arc cosine is not a number,
    // hence the clamp.
    const float degrees = qRadiansToDegrees(std::acos(std::clamp(direction.normalized().x(), -1.f, 1.f)));
    return direction.y() < 0 ? -degrees : degrees;
}

void Test_AngleTest::AddTests() {
    Add("Angle test", [this] {
        if (!from || !to) return;
        // Depth is dropped: the angle is measured in the x-y plane only.
        const QVector2D offset = (to->Position() - from->Position()).toVector2D();
        angle = AngleOf(offset);
        // Points from `to` back to `from`, the reverse of the direction that the angle is taken
        // from. It is only logged.
        const QVector2D back = (-offset).normalized();
        LogLine(QString("test: vector: (%1, %2)").arg(back.x()).arg(back.y()));
        LogLine("angle: " + QString::number(angle));
        // A turn about the z axis in degrees, computed from the two positions alone and not added
        // to the present rotation.
        from->SetRotation(QQuaternion::fromAxisAndAngle(0, 0, 1, angle));
    });
}

void TestCardSelection::OnStarted() {
    if (!Platform::IsDebugBuild()) return;
    for (const QString& name : testLocations) {
        // Walks the places by number, with None included as the last, to match each name against
        // its text regardless of case: "hq" finds "HQ". A name that matches no place adds nothing.
        // The walk relies on the enum running from 0 to None without gaps.
        for (int place = 0; place <= int(location::None); ++place) {
            if (ToText(location(place)).compare(name, Qt::CaseInsensitive) == 0) {
                // The mask is static and is appended to, never replaced here, so a place named
                // twice is entered twice and entries outlast this component.
                SelectionManager::selectionMask.push_back(location(place));
            }
        }
    }
    if (!handCards.empty() && Gameboard::Reference) Gameboard::Reference->DrawHq(handCards);
}

void TEST_SpectatorMenu::AddTests() {
    Add("user name test", [this] {
        // One game holding the names from the settings. It is written to JSON below because
        // SetActiveGameData takes the text of a message, not the record.
        const SpectatorData data{{{.usernames = usernames, .matchId = 0, .gameType = "Gauntlet"}}};
        SpectatorManager::Reference->SetActiveGameData(json::Write(data));
    });
}

void Test_MatchResults::AddTests() {
    Add("use GameOver data", [this] { GameState::Reference->ShowMatchResults(gameOverData); });
    // Unlike the action above, this one also goes through the JSON reader. Before `::` the
    // compiler looks only for namespaces and types, so `json::` is the namespace while the
    // argument is the setting of the same name.
    Add("use Json", [this] { GameState::Reference->ShowMatchResults(json::Read<GameOver>(json)); });
}

void Test_MissingGuildHallCard::AddTests() {
    Add("Recruit Response", [] {
        GameState::Reference->RecruitResponse(
            {.recruitResponse = true, .recruit = 0, .cardName = CardDataBase::TitleOfUid(2)});
    });
}

void Test_GlobalChat::AddTests() {
    Add("Check Ban Status", [] { Data_GlobalChat::Reference->CheckBanStatus(); });
    Add("Check Ban Status Game", [] { Data_Chat::Reference->CheckBanStatus(); });
}

void Test_ForceLogout::AddTests() {
    Add("Force Logout", [] {
        SocketConnection& master = *Network::Reference->masterSocketConnection;
        master.TryToDisconnect();
        // Connects again to the same master server. The disconnect has to come first, so that the
        // old session is dropped before the new attempt.
        master.TryToConnect(Network::Reference->masterServer);
    });
}

// Overrides CreateTests and not AddTests, so the list is empty after start and fills only once
// `createTests` is set. The base class clears it before each rebuild, so the actions do not pile
// up.
void Test_PageCounter::CreateTests() {
    Add("Initialize Pages", [this] {
        if (pageCounter) pageCounter->Init(pages, startPage);
    });
    Add("Cycle Page", [this] {
        if (pageCounter) pageCounter->CyclePage(offset);
    });
}

void Test_Rewards::AddTests() {
    Add("Get Campaign Character",
        [this] { LogLine("campaignCharacter: " + CardDataBase::GetMastermindByCampaignWorld(campaignWorld)); });
    Add("Get Unlock Level Reward Data", [this] {
        const RewardData reward = RewardManager::GetRewardData(rewardString, "");
        // The decoded parts go into settings, where they can be read after the run.
        rewardAmount = reward.rewardAmount;
        rewardType = reward.rewardType;
    });
}

void Test_ScoreTracker::AddTests() {
    const auto change = [](int from, int to, const QString& label) {
        // Both entries carry the same label: the first holds the score before the change, the
        // second the score after it.
        if (Stat_Score::Reference) Stat_Score::Reference->StartPrompt({{from, label}, {to, label}});
    };
    Add("Dynamic Test", [this, change] { change(oldNum, newNum, effector); });
    // The four fixed steps chain, 100 to 95 to 90 to 85 to 80, each starting where the one before
    // ended. Run them in order to see a continuous fall.
    Add("First", [change] { change(100, 95, "first"); });
    Add("second", [change] { change(95, 90, "second"); });
    Add("third", [change] { change(90, 85, "third"); });
    Add("fourth", [change] { change(85, 80, "fourth"); });
    // Equal start and end: the case of an effect that leaves the score as it was.
    Add("not modified", [change] { change(80, 80, "no modification"); });
}

void Test_ServerJsonIssues::AddTests() {
    // The same unknown request goes to the master server here and to the game server in the next
    // action, so the two can be compared.
    Add("MASTER: Send Unknown Message", [] { Network::Reference->Send(json::Write(UnknownDataTest())); });
    Add("GAME: Send Unknown Message", [] { Network::Reference->SendToGameServer(json::Write(UnknownDataTest())); });
    Add("GAME: Send Broken Messages", [this] { SendBroken(); });
    Add("MASTER: Send a lot of data", [this] { Log::SendToServer(aLotOfData, false); });
    Add("Force Socket Exception", [] {
        // Calls the handler directly with a made-up error; no socket has to fail for it.
        Network::Reference->HandleSocketException(
            {.socketName = "test", .function = "test", .errorCode = kAbortedErrorCode, .message = "test"});
    });
}

// Neither half is valid JSON alone; joined they read {"raids": 1,"status": "raidInfo"}. The wait
// of 0.2 seconds keeps the two sends apart, and as a coroutine it does not block the client
// meanwhile.
Routine Test_ServerJsonIssues::SendBroken() {
    Network::Reference->SendToGameServer(kFirstHalf);
    co_await Seconds(kSplitSeconds);
    Network::Reference->SendToGameServer(kSecondHalf);
}

void Test_StageData::AddTests() {
    Add("Stage Data To String", [] {
        const List<StageData> stages{{"1", "1/48"}, {"2", "1/48"}, {"3", "1/48"}};
        LogLine("dataString: " + json::Write(stages));
    });
}

void Test_Tournament::AddTests() {
    Add("Open Dev Menu", [] { TournamentManager::Reference->SetTournamentStatus(R"({"dev":true,"error":""})"); });
    Add("Show Error message", [] {
        TournamentManager::Reference->SetTournamentStatus(
            R"({"dev":false,"error":"Enter the code provided to you by Ostrelle."})");
    });
    Add("Create lobby", [this] {
        // The round number is put into the menu's input field first, because CreateTournamentLobby
        // takes no argument.
        ButtonManager_TournamentDev::Reference->roundNumberInputField->SetText(roundNumber);
        TournamentManager::Reference->CreateTournamentLobby();
    });
    Add("Join lobby", [this] { TournamentManager::Reference->JoinLobby(lobbyCode); });
}

void Test_ViewPiles::AddTests() {
    Add("Spawn Discard with no cards", [] {
        if (ViewPiles::Reference) ViewPiles::Reference->SpawnDiscard({});
    });
}

void TestButtonListeners::OnEdited() {
    if (!Platform::IsDebugBuild()) return;
    // Both requests are taken and lowered before anything else, so one edit can serve both and a
    // later edit does not repeat them.
    const bool find = std::exchange(findFunction, false), print = std::exchange(printFunctions, false);
    if (!find && !print) return;
    // Hidden buttons too: every listener declared in a button of a loaded scene.
    List<const Listener*> clicks;
    // A std::function because a plain lambda cannot call itself by name. It holds `clicks` by
    // reference, which is fine as it is used only within this call.
    const std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
        if (qobject_cast<const Button*>(&item)) {
            // Direct children only: a listener inside a nested button belongs to that button and
            // would otherwise be listed twice.
            for (const Listener* listener : item.findChildren<Listener*>(Qt::FindDirectChildrenOnly)) {
                clicks.push_back(listener);
            }
        }
        for (const QQuickItem* child : item.childItems()) visit(*child);
    };
    visit(*Screen::Canvas());
    const auto operation = [](const Listener& listener) {
        // A listener names its operation either in `method` or in `call` after the first dot:
        // "Menu.Open" gives "Open".
        return listener.method.isEmpty() ? listener.call.section('.', 1) : listener.method;
    };
    const auto component = [](const Listener& listener) {
        // The component is the target's class when there is a target, otherwise the part of `call`
        // before the first dot, "Menu" in "Menu.Open".
        return listener.target ? ClassOf(listener.target) : listener.call.section('.', 0, 0);
    };
    if (find) {
        LogLine("FindFunction:");
        for (const Listener* listener : clicks) {
            // The whole name has to match, case included.
            if (operation(*listener) != functionName) continue;
            LogLine("component: " + component(*listener));
            LogLine("function: " + operation(*listener));
        }
    }
    if (print) {
        LogLine("PrintFunctions:");
        for (const Listener* listener : clicks) LogLine("function: " + operation(*listener));
    }
}

// Two switches must both be on: the component's own and that of the first response with this id.
// An unknown id gives false.
bool TestServerResponse::IsTestingMessageId(const QString& messageId) const {
    if (!testing) return false;
    const auto found = std::ranges::find(responses, messageId, &TestResponse::messageId);
    return found != responses.end() && found->testing;
}

void TestServerResponse::TestThisMessageId(const QString&) const {
    // Replaying the canned messages is still to come.
    LogLine("TEST SERVER RESPONSE IS TESTING");
}

void TestServerResponse::OnEdited() {
    if (!std::exchange(clearTesting, false)) return;
    // Only the switches of the single responses go off; the component's own `testing` keeps its
    // value.
    for (TestResponse& response : responses) response.testing = false;
}
