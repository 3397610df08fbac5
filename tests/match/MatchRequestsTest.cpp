// What a match asks of the servers, and of the screens around it, on each road that leaves its own steps: each road is
// walked by pointer or by the server's message, and the requests are read as the client wrote them to its sockets, in
// the order it wrote them to either connection, blanks and all.

#include "board/BoardTest.h"
#include "catalogue/faces/CardTexture.h"
#include "engine/core/Scenes.h"
#include "engine/picture/Picture.h"
#include "foundation/states/States.h"
#include "journeys/SentInOrder.h"
#include "match/dispatch/MessageHandler.h"
#include "match/player/CardObjects.h"
#include "match/player/Player.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "match/tutorial/GameTutorial.h"
#include "prompts/queue/PromptManager.h"
#include "standin/wire/Json.h"

namespace {

// Road names this class in its function members, and the class in turn needs Road whole as its
// parameter, so it is declared ahead.
class MatchRequests;

// One row of the table below. The rows use designated initialisers, which must follow the order of
// these members, so a new member has to go where the rows can still name it in turn. A member
// without a value of its own here, such as rig, is an empty function when a row leaves it out, and
// is tested before it is called.
struct Road {
    // Becomes part of the test's name, so it has to be unique in the table and hold nothing but
    // letters, digits and underscores.
    const char* name;
    /// The match as the client comes back into it.
    std::function<void(GSData&)> rig;
    /// How the match begins, when not by coming back into it before the walk.
    std::function<void(MatchRequests&)> begin;
    /// What the player does, or what the server sends.
    std::function<void(MatchRequests&)> walk;
    /// Requests that must have gone out during the walk, in this order, byte for byte (others may come between them).
    QStringList expected;
    /// Texts that no request sent during the walk may hold.
    QStringList unexpected = {};
    /// A text on screen, or the menu open, at the end.
    QString shown = {};
    QString menu = {};
    /// What else the road changes, on screen or on the wire.
    std::function<void(MatchRequests&)> check = {};
};

// GoogleTest finds this by the type's namespace and prints the name of a failing road in place of
// its raw bytes.
void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

class MatchRequests : public BoardTest, public testing::WithParamInterface<Road> {
public:
    using BoardTest::Click;
    using BoardTest::NamesOf;
    using BoardTest::Push;
    using BoardTest::Resume;
    using BoardTest::Send;
    using BoardTest::Settle;
    using BoardTest::Wait;
    using BoardTest::WaitForMenu;
    using BoardTest::WaitForText;
    using BoardTest::WindowText;

    QStringList SentDuringWalk() const { return wire.AsWrittenSince(walkBegan); }
    /// The sign-in goes straight to the socket, so only the stand-in sees it.
    QStringList ReceivedDuringWalk() const { return requests.mid(receivedBeforeWalk); }
    /// Coming back in signs in once on each connection.
    void ExpectSignedInAgainOnBothServers() const {
        // The pattern stops before the token, whose value is not fixed here, and matches anywhere
        // in a request. One sign-in per connection gives two.
        EXPECT_THAT(ReceivedDuringWalk().filter(R"({"login":true,"username":"Ann","token":)"), testing::SizeIs(2));
    }

    // Tried before each frame, because a connection may come up, or come up anew, long after the
    // fixture was built.
    void BeforeFrame() override {
        BoardTest::BeforeFrame();
        wire.ListenOnceUp();
    }

    using BoardTest::SignIn;

    // Works whether or not the tutorial window has already opened by itself. It returns once the
    // tutorial runs and no prompt covers the board, so the caller can act on the board at once.
    void StartTheFirstTutorial() {
        Wait(1);
        if (CurrentModal() != "Tutorial") Click("Button_Tutorials");
        Click("Button_Tutorial0");
        if (!WaitUntil([] { return GameTutorial::Running() && !PromptManager::Reference->isPromptActive(); }, 20))
            throw StepError("The tutorial did not start");
    }

    // Stops at the question whether to quit and leaves it open. LeaveForTheMenus gives the answer.
    void Quit() {
        Click("Button_Settings");
        Wait(0.3f);
        Click("Button_Quit");
    }

    // Waits for the match scene to go before it looks for the menu. It throws where an ASSERT
    // would just return to the walk, which would then carry on in the wrong place.
    void LeaveForTheMenus(const QString& answer, const QString& menu) {
        Click(answer);
        if (!WaitUntil([] { return !Scenes::IsLoaded(GameScene::kMatchScene); }) || !WaitForMenu(menu))
            throw StepError("The menus did not come back");
    }

    /// Everything the client has sent since it started, on both connections.
    SentInOrder wire;
    // Positions in the two records, taken after the road's beginning and before its walk, so the
    // requests of the sign-in or return that came first are not counted.
    qsizetype walkBegan = 0, receivedBeforeWalk = 0;
};

/// As the stand-in records what it received.
QString AsReceived(const QString& request) {
    // Parsing and encoding again removes differences that mean nothing in JSON, such as the blank
    // before the closing brace in "attackMastermind": true }, so a request in the client's wording
    // can be looked up among those received.
    return QString::fromUtf8(standin::wire::Encode(standin::wire::Parse(request.toUtf8()).as_object()));
}

// These are compared byte for byte, so the blanks, and "true" as a string in some of them, are
// part of the expectation. They must stay above kRoads, which copies them at start-up: globals in
// one file are initialised from top to bottom.
const QString kEnergyStatus = R"({"profile": "true", "status": "self", "energy": "true"})";
const QString kRaidStatus = R"({"raids":1,"status":"raidInfo"})";
const QString kProfile = R"({"profile": "true", "status": "self", "os": "windows"})";
const QString kFriendRequests = R"({"friends":true,"status":"getrequests"})";

// A row without begin starts from the resumed match. An empty expected list demands no request but
// does not forbid any either; what must not go out belongs in unexpected.
const Road kRoads[] = {
    {.name = "QuittingACampaignMatchThatTookEnergyAsksForTheEnergy",
     .rig =
         [](GSData& match) {
             match.campaign = true;
             // The energy makes the difference: the next road is a campaign match too but sets
             // none, and there the plain question appears and no request for energy goes out.
             match.energy = 3;
         },
     .walk = [](MatchRequests& test) { test.Quit(); },
     .expected = {kEnergyStatus},
     .shown = "Energy was used to play this match, and will not be refilled if you quit."},
    {.name = "QuittingAMatchThatTookNoEnergyAsksNothing",
     .rig = [](GSData& match) { match.campaign = true; },
     .walk = [](MatchRequests& test) { test.Quit(); },
     .expected = {},
     .unexpected = {R"("energy": "true")"},
     .shown = "Do you want to quit the game?"},
    {.name = "AQuitCampaignMatchIsLeftAndTheMenusAskAfresh",
     .rig =
         [](GSData& match) {
             match.campaign = true;
             match.energy = 3;
         },
     .walk =
         [](MatchRequests& test) {
             // The energy request belongs to this step, while the question is open. The two quits
             // and what the menus ask for follow the answer Yes.
             test.Quit();
             test.LeaveForTheMenus("Yes", "Campaign");
             // The menu can be up before its requests have all been written, so the walk lingers
             // to catch them.
             test.Wait(0.5f);
         },
     .expected = {kEnergyStatus, R"({"game":true,"quit":true})", R"({"queue":true,"quit":true})", kRaidStatus, kProfile,
                  kFriendRequests},
     .menu = "Campaign"},
    {.name = "AWatchedMatchThatAllHaveLeftReturnsToTheSpectatorMenu",
     .rig =
         [](GSData& match) {
             match.isSpectator = true;
             // Gives the first seat a name other than Ann, who is signed in, so that she watches
             // and does not play.
             match.usernames[0] = "Dag";
         },
     .walk =
         [](MatchRequests& test) {
             test.Send(R"({"messageId": "spectatorQuit", "reason": "The table has emptied."})");
             // The words on screen are not the reason that the server sent, so it is this text
             // that has to be waited for.
             if (!test.WaitForText("All Players have left")) throw StepError("No word of the empty table");
             test.LeaveForTheMenus("OK", "Spectator");
             test.Wait(0.5f);
         },
     .expected = {kRaidStatus, kProfile, kFriendRequests},
     .menu = "Spectator"},
    {.name = "ABackInTheMatchAsksForTheOpenQuestions",
     .begin = [](MatchRequests&) {},
     .walk = [](MatchRequests& test) { test.Resume(); },
     .expected = {R"({"game": true, "checkForActivePrompts": true })"}},
    {.name = "AnAcceptedAttackAsksForThePiles",
     .walk =
         [](MatchRequests& test) {
             // The card at index 0 is the one beaten, and the city in the same message already has
             // that place empty. The request for the piles then follows without a click.
             test.Send(R"({"messageId": "attackResponse", "attackResponse": true, "attackType": "city",
                           "abilityData": "Bog Ogre", "cardIndex": 0, "attack": 0, "recruit": 3,
                           "city": ["", "Wartling Rabble", "", "Fen Phantom", ""], "bystanders": [0, 0, 0, 0, 0],
                           "cityHero": ["", "", "", "Roll Call", ""], "victory": [7, 2, 0], "amountAdded": 3})");
             test.Wait(0.5f);
         },
     .expected = {R"({"game":true,"getPiles":true,"playerId":0})"}},
    {.name = "ARefusedRecruitReportsAHeroThatCannotBeSentBack",
     .walk =
         [](MatchRequests& test) {
             // The refusal names no hero, so the client has to find the broken one itself: the
             // report must say index 1, the place whose selection is destroyed here. The player is
             // still told about the missing points.
             SelectionOf(Gameboard::Reference->hqList[1].obj)->Destroy();
             test.Wait(0.1f);
             test.Send(R"({"messageId": "recruitResponse", "recruitResponse": false})");
             test.Wait(0.2f);
         },
     .expected = {R"({"clientLogs":true,"message":"Recruit Failed: SelectionManager Null: index: 1"})"},
     .shown = "You need more recruit points"},
    {.name = "OnAnotherPlayersTurnTheHQWearsTheirSkins",
     .rig = [](GSData& match) { match.turn = 1; },
     .walk =
         [](MatchRequests& test) {
             // The skins must be known before the new hero comes, so this goes first. Just the
             // entry at index 1 has a card equipped, and the rig sets turn to 1, so a rare First
             // Light shows that the HQ follows the player whose turn it is.
             test.Push(R"({"messageId": "playersInGame", "playersInGame": [{"equippedCards": []},
                           {"equippedCards": [50001]}, {"equippedCards": []}]})");
             test.Send(R"({"messageId": "updateHq", "updateHq": true, "hqCard": ["First Light"], "index": [0],
                           "hDeckCount": 63})");
             test.Settle();
         },
     .expected = {},
     .check =
         [](MatchRequests&) {
             const auto hero = Gameboard::Reference->hqList[0].obj;
             EXPECT_EQ(hero->Name(), "First Light");
             EXPECT_TRUE(hero->Find<CardTexture>()->rare);
         }},
    {.name = "TheFloodOfFearStrikesTheMastermind",
     .walk =
         [](MatchRequests& test) {
             // No click is made: the message itself causes the same request, byte for byte, as an
             // attack on the mastermind by the player.
             test.Send(R"({"messageId": "floodOfFear"})");
             test.Wait(0.2f);
         },
     .expected = {R"({"game": true, "attackMastermind": true })"}},
    {.name = "ADiscardOfACardThatIsNotInTheHandIsReported",
     .walk =
         [](MatchRequests& test) {
             // The hand holds four cards, so 9 is past its end. The report has to carry both
             // numbers.
             test.Send(R"({"messageId": "discardCard", "location": "hand", "cardIndex": 9})");
             test.Wait(0.2f);
         },
     .expected = {R"({"clientLogs":true,"message":"DiscardCard data.cardIndex is out of bounds: 9 hand.count: 4"})"}},
    {.name = "AnEmptyMessageIsReported",
     .walk =
         [](MatchRequests& test) {
             MessageHandler::Reference->ExecuteMessage("");
             test.Wait(0.2f);
         },
     .expected = {R"({"clientLogs":true,"message":"Message is empty MessageHandler"})"}},
    {.name = "ATutorialIsAnnouncedAndARecruitPutsOutItsLights",
     .begin = [](MatchRequests& test) { test.SignIn(); },
     .walk =
         [](MatchRequests& test) {
             test.StartTheFirstTutorial();
             // Lit by hand, so that the check at the end can tell that the recruit put it out and
             // that it was not dark from the start.
             GameTutorial::Reference->hilightStates->AddOpenState("hq");
             // As the script answers a recruit.
             MessageHandler::Reference->ExecuteMessage(
                 R"({"messageId":"recruitResponse","recruitResponse":true,"botChoice":true,"cardName":"Stockel"})");
             test.Wait(0.2f);
         },
     .expected = {R"({"profile":true,"status":"changeSettings","os":"windows","settings":"tutorial"})"},
     .check = [](MatchRequests&) { EXPECT_FALSE(GameTutorial::Reference->hilightStates->IsStateOn("hq")); }},
    {.name = "ASignInAsksForTheGameServerTheProfileAndTheFriendRequests",
     .begin = [](MatchRequests&) {},
     .walk = [](MatchRequests& test) { test.Resume(); },
     .expected = {R"({"getGameServer": "true"})", kProfile, kFriendRequests}},
    {.name = "TheMasterServersNoticesAreReportedBack",
     .walk =
         [](MatchRequests& test) {
             // The two notices are reported in different words, and the reports must leave in the
             // order in which the notices came.
             test.Push(R"({"messageId": "alreadyLoggedIn"})");
             test.Push(R"({"messageId": "heroPieceUpdate"})");
             test.Wait(0.2f);
         },
     .expected = {R"({"clientLogs":true,"message":"RECEIVED MESSAGE alreadyLoggedIn"})",
                  R"({"clientLogs":true,"message":"REMOVE MESSAGEID: heroPieceUpdate"})"}},
    {.name = "AForcedLogoutLeavesTheMatchAndSignsOutOfBothServers",
     .walk =
         [](MatchRequests& test) {
             // Two logouts are expected, worded differently: one with booleans and forceLogout,
             // the other with "true" as a string. The menus' raid request goes out ahead of both.
             test.Push(R"({"messageId": "forceLogout"})");
             test.Wait(0.5f);
         },
     .expected = {kRaidStatus, R"({"logout":true,"forceLogout":true})", R"({"logout": "true"})"},
     .menu = "Login",
     .check = [](MatchRequests&) { EXPECT_FALSE(Scenes::IsLoaded(GameScene::kMatchScene)); }},
    {.name = "ADesyncIsMendedByComingBackIn",
     .walk =
         [](MatchRequests& test) {
             // The client does not return by itself; the player has to confirm with OK before it
             // signs in again.
             test.Send(R"({"messageId": "refreshGameState"})");
             test.Click("OK");
             if (!test.WaitForMenu("Main")) throw StepError("The menus did not come back");
         },
     .expected = {},
     .menu = "Main",
     .check =
         [](MatchRequests& test) {
             // The stand-in holds no such match, so coming back in finds none and the board goes.
             test.ExpectSignedInAgainOnBothServers();
             EXPECT_FALSE(Scenes::IsLoaded(GameScene::kMatchScene));
         }},
    {.name = "ACloneJoinsThePlayedRowUnlessItGoesBackToItsPile",
     .walk =
         [](MatchRequests& test) {
             // Gunnvar is the clone that goes back to its pile, and Stockel the one that stays in
             // the row.
             test.Send(R"({"messageId": "cloneCard", "cardName": "Gunnvar", "attack": 6, "recruit": 5})");
             test.Send(R"({"messageId": "cloneCard", "cardName": "Stockel", "attack": 6, "recruit": 7})");
             test.Wait(0.3f);
         },
     .expected = {},
     .check =
         [](MatchRequests&) {
             EXPECT_THAT(MatchRequests::NamesOf(Gameboard::Reference->played),
                         testing::ElementsAre("Parlan", "Quarry Wages", "Stockel"));
             // Each message sets the counters and does not add to them: attack 6 twice stays 6,
             // and recruit goes from 5 to 7, not to 12.
             EXPECT_EQ(Player::Reference->currentAttack, 6);
             EXPECT_EQ(Player::Reference->currentRecruit, 7);
         }},
    {.name = "ALostMasterConnectionIsMendedByComingBackIn",
     .walk =
         [](MatchRequests& test) {
             // Handed to the handler directly, since a server that is gone could not send it.
             // Although just the master connection is reported lost, the check wants a new sign-in
             // on both.
             MessageHandler::Reference->ExecuteMessage(R"({"messageId": "disconnectedFromMasterServer"})");
             if (!test.WaitForMenu("Main")) throw StepError("The menus did not come back");
         },
     .expected = {},
     .menu = "Main",
     .check = [](MatchRequests& test) { test.ExpectSignedInAgainOnBothServers(); }},
    {.name = "ADeniedTournamentTableSendsThePlayerBackToPlay",
     .walk =
         [](MatchRequests& test) {
             test.Send(R"({"messageId": "tournamentDenied", "tournamentDenied": true})");
             test.Wait(0.2f);
         },
     .expected = {},
     .menu = "Play"},
    {.name = "TooLittleGoldForARefillOpensTheShop",
     .begin = [](MatchRequests& test) { test.SignIn(); },
     .walk =
         [](MatchRequests& test) {
             // Comes after a mere sign-in, with no match resumed, and without the player having
             // asked for a refill in this walk.
             test.Push(R"({"messageId": "getGoldForRefill", "getGoldForRefill": true})");
             test.Wait(0.5f);
         },
     .expected = {},
     .menu = "Shop"},
    {.name = "AWordFromTheDevelopersShowsOverTheMatch",
     .walk =
         [](MatchRequests& test) {
             // The heading "Attention!" is not in the message, so the client adds it. WindowText
             // joins heading and body with a slash.
             test.Push(R"({"messageId": "debugServerMessage", "debugServerMessage": "The tables close at noon."})");
             test.Wait(0.2f);
         },
     .expected = {},
     .check = [](MatchRequests&) { EXPECT_EQ(MatchRequests::WindowText(), "Attention! / The tables close at noon."); }},
    {.name = "TheCountersShowWhatTheServerAddsAndHowWellItWasSpent",
     .walk =
         [](MatchRequests& test) {
             test.Send(R"({"messageId": "addAttack", "addAttack": 9})");
             test.Send(R"({"messageId": "addRecruit", "addRecruit": 8})");
             test.Send(R"({"messageId": "wellSpent", "wellSpent": true})");
             test.Wait(0.2f);
         },
     .expected = {},
     .check =
         [](MatchRequests&) {
             const Player& player = *Player::Reference;
             EXPECT_EQ(player.currentAttack, 9);
             EXPECT_EQ(player.currentRecruit, 8);
             // Without this an empty list of icons would pass, as the loop below would compare
             // nothing.
             ASSERT_FALSE(player.recruitImages.empty());
             for (const auto& icon : player.recruitImages) EXPECT_EQ(icon->Source(), player.recruitSprites[1]);
         }},
};

TEST_P(MatchRequests, GoOutOnTheirRoadInOrder) {
    const Road& road = GetParam();
    // The rig changes the snapshot, so it has to run before Resume brings the match back.
    if (road.rig) road.rig(snapshot);
    // An empty begin is not the same as none: it keeps Resume from running here, so that a walk
    // which calls Resume itself has those requests counted.
    road.begin ? road.begin(*this) : Resume();
    walkBegan = wire.Mark();
    receivedBeforeWalk = requests.size();
    road.walk(*this);

    // Checks the client's side: order, wording and blanks, over both connections together.
    SentInOrder::Expect(SentDuringWalk(), {.inOrder = road.expected, .notSent = road.unexpected, .asWritten = true});
    // Checks the other end, so a request that was written but did not arrive fails too. Order is
    // not compared here.
    for (const QString& request : road.expected)
        EXPECT_TRUE(ReceivedDuringWalk().contains(AsReceived(request))) << "not received: " << request.toStdString();
    // Fields that the road leaves empty stay unset, so no text or menu is demanded.
    SentInOrder::Sight sight;
    if (!road.shown.isEmpty()) sight.shown << road.shown;
    if (!road.menu.isEmpty()) sight.menu = road.menu;
    SentInOrder::Expect(sight, {[this](const QString& text) { return WaitForText(text, 2); }, {}, &CurrentMenu});
    // Comes last, when the waits above have given the screen time to reach its final state.
    if (road.check) road.check(*this);
}

// Each road becomes a test of its own, so one can be run alone by the end of its name, for example
// with the filter *TheFloodOfFearStrikesTheMastermind.
INSTANTIATE_TEST_SUITE_P(Roads, MatchRequests, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

}  // namespace
