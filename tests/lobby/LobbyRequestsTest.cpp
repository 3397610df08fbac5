// What the lobby's screens ask of the servers on the player's behalf, in the order they ask it, and what they show of
// the answers.

#include "campaign/story/StoryManager.h"
#include "engine/core/Errors.h"
#include "engine/json/Json.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shell/Menu.h"
#include "journeys/SentInOrder.h"
#include "lobby/LobbyJourney.h"
#include "lobby/results/GameOver.h"
#include "match/state/GameState.h"
#include "net/account/Profile.h"
#include "standin/progress/Campaign.h"
#include "standin/progress/Raids.h"

namespace {

/// One road: where it starts, what the player does there, the requests that follows in this order (others may come
/// between), texts that no request may hold, and where the road ends.
struct Road {
    // Goes into the trace of each failure, so that a broken road can be told from the others in
    // one test.
    const char* name;
    // What from sends is not checked; only requests made from act onwards count.
    std::function<void()> from, act;
    QStringList sent, unsent;
    // An empty menu leaves the menu unchecked, as on roads that end inside a match. The modal is
    // handed to the check even when empty.
    QString menu, modal;
    QStringList shows;
};

// Walks roads and checks the traffic and the screen after each. Listen() comes before the first
// road, so that wire has something to mark and read. Walk() starts a road from the main menu,
// Follow() from wherever the last one ended.
class LobbyRequestsTest : public LobbyJourney {
protected:
    standin::Raids& Raid() { return server->Get<standin::Raids>(); }
    // Sets the server's account and the client's own copy alike, so that the screen and the
    // server's answer rest on the same number.
    void SetEnergy(int available) {
        AccountOf().profile.energy_available = available;
        Profile::Data().energy_available = available;
    }
    void OpenPlayMenu() {
        Click("ButtonManager_MainMenu.playButton");
        ASSERT_TRUE(WaitForMenu("Play"));
    }
    void OpenFriendsMode() {
        OpenPlayMenu();
        Click("Mode_Friends");
    }
    /// Bob, a friend of the player's, is listed on the friends screen.
    void ListBobAsFriend() {
        // Friendship is entered on both accounts, Ann being the player, and before the click, so
        // that the screen finds it when it asks.
        AccountOf("Bob").friends = QStringList{"Ann"};
        AccountOf().friends = QStringList{"Bob"};
        Click("Friends");
    }
    void OpenProfile() {
        Click("ButtonManager_MainMenu.profileButton");
        ASSERT_TRUE(WaitForMenu("Profile"));
        Wait(0.6f);
    }
    /// Leaves a queue the last road joined, and goes back to the main menu.
    void BackToMain() {
        // The queue is left first, while its button is still on screen; then message and modals
        // are cleared, so that nothing covers the main menu for the next road.
        if (CurrentMenu() == "MatchFinding") Click("Button_LeaveQueue");
        MessageWindow::Dismiss();
        Menu::Reference->CloseModals();
        Menu::Reference->OpenMenu("Main");
        Wait(1);
    }
    void Walk(const Road& road) {
        BackToMain();
        Follow(road);
    }
    /// Follows a road from where the last one ended.
    void Follow(const Road& road) {
        // Runs from, lets its traffic settle, marks the wire, runs act, and then compares the
        // requests since the mark and the final screen with the road.
        SCOPED_TRACE(road.name);
        try {
            road.from();
        } catch (const StepError& error) {
            // A road that never reached its start is given up here: its act would fail for reasons
            // of its own. The loop goes on to the next road.
            ADD_FAILURE() << "on the way: " << error.what() << " at " << CurrentMenu() << " / " << CurrentModal();
            return;
        }
        Wait(1);
        // Taken after the wait, so that late requests from the preparation fall before the mark.
        const qsizetype from = wire.Mark();
        try {
            road.act();
        } catch (const StepError& error) {
            // No return here: the checks below still run and show how far the road came.
            ADD_FAILURE() << error.what() << " at " << CurrentMenu() << " / " << CurrentModal();
        }
        Wait(1);
        // asWritten holds the requests to their very text, key order and spacing included. That is
        // why the two table code roads differ only in whether userName or lobbyId comes first.
        SentInOrder::Expect(wire.AsWrittenSince(from),
                            {.inOrder = road.sent, .notSent = road.unsent, .asWritten = true});
        SentInOrder::Sight sight{.shown = road.shows, .modal = road.modal};
        // Set only when the road names a menu; otherwise an empty name would be compared with the
        // current one.
        if (!road.menu.isEmpty()) sight.menu = road.menu;
        SentInOrder::Expect(
            sight, {[this](const QString& text) { return driver.Shows(text); }, {}, &CurrentMenu, &CurrentModal});
    }

    void Listen() { wire.Listen(); }
    void Say(const QString& text) {
        Fill("Input_Chat", text);
        driver.Key("Return");
    }

    // Kept for the whole test; each road reads only the part after its own mark.
    SentInOrder wire;
};

// The requests below are compared as written, so their uneven spacing, and "true" in quotes beside
// plain true, belong to what is expected and must not be tidied.
const QString kViewRaid = R"({"raids":1,"status":"raidInfo"})";
const QString kFindMatches = R"({"game":true,"spectatorMode":true,"findMatches":true,"gameType":"all"})";
const QString kGauntletJoin =
    R"({"queue": "true", "join": "true", "settings": {"players": "5", "mastermind": "*", "scheme": "*", "lobbyType": 2}})";
const QString kProfile = R"({"profile": "true", "status": "self", "os": "windows"})";
const QString kFriendRequests = R"({"friends":true,"status":"getrequests"})";
const QString kFriendsList = R"({"friends": "true", "status": "getfriends"})";
// Must match the question on screen to the letter, with its line break and inner spaces. The 6 is
// the gauntlet's cost, which a later road sets to 0 and the next puts back.
const QString kGauntletQuestion =
    "Do you want to use 6 energy to play a Gauntlet match?\n ( Energy is taken once the Gauntlet starts )";

TEST_F(LobbyRequestsTest, EachRoadAsksTheServersInItsOrder) {
    // Energy limit and gold are put on the account before SignIn(), so that the client receives
    // them with its profile.
    AccountOf().profile.max_energy = 10;
    AccountOf().profile.gold = 500;
    SignIn();
    Listen();
    const QString refill = QString("Refill and play for %1 gold?").arg(standin::Campaign::kRefillPrice);
    const auto enterGauntlet = [this] { Click("Button_PlayGauntlet"); };
    // Gives back a function rather than running one, so that a road can hold it as its from or
    // call it at once with a second pair of brackets. The energy is captured by value, because the
    // inner function outlives this call.
    const auto gauntletWithEnergy = [this](int energy) {
        return [this, energy] {
            SetEnergy(energy);
            OpenPlayMenu();
            Click("Mode_Gauntlet");
        };
    };

    // The order matters: the roads share one account and one client, and some rely on a value that
    // an earlier one left behind.
    const Road roads[] = {
        {"the gauntlet asks before it spends energy",
         gauntletWithEnergy(10),
         enterGauntlet,
         {},
         {"join"},
         "Play",
         "UseEnergy",
         {kGauntletQuestion}},
        {"its question, once answered, queues",
         [&] { gauntletWithEnergy(10)(), enterGauntlet(); },
         [this] { Click("Button_UseEnergy"); },
         {kGauntletJoin},
         {},
         "MatchFinding",
         "",
         {}},
        {"a gauntlet that costs nothing queues at once",
         [&] {
             // Changes only the client's copy, once the gauntlet's screen is open and before act
             // presses play. With a cost of 0 the question is skipped and the join goes out
             // directly.
             gauntletWithEnergy(10)();
             Profile::Data().gauntletCost = 0;
         },
         enterGauntlet,
         {kGauntletJoin},
         {},
         "MatchFinding",
         "",
         {}},
        {"short of energy, the gauntlet asks the server for its refill",
         [&] {
             // Undoes the 0 of the road before. With 5 energy against a cost of 6 the player is
             // one short, so the button offers energy instead of play.
             Profile::Data().gauntletCost = 6;
             gauntletWithEnergy(5)();
         },
         [this] { Click("Button_NeedEnergy"); },
         {R"({"newShop":true,"status":"campaignEnergy","campaignEnergy":"check","level":"gauntlet","os":"windows"})"},
         {"join"},
         "Play",
         "",
         {refill}},
        {"the refill, once bought, queues",
         [&] {
             // The cost is still 6 from the last road, so 5 energy leads to the same offer again.
             gauntletWithEnergy(5)();
             Click("Button_NeedEnergy");
             // The offer comes with the server's answer, so it has to be on screen before act can
             // confirm it.
             ASSERT_TRUE(WaitForText(refill));
         },
         [this] { Click("Button_Confirm"); },
         {R"({"newShop":true,"status":"campaignEnergy","campaignEnergy":"buy","level":"gauntlet","os":"windows"})",
          kGauntletJoin, kProfile},
         {},
         "MatchFinding",
         "",
         {}},
        {"the raid ranking with no raid asks and stays",
         [&] {
             // A raid that ends at this very moment counts as over, so the ranking is asked for
             // but the profile stays open.
             Raid().raid.endsAt = server->Now();
             OpenProfile();
         },
         [this] { Click("Button_RaidRanks"); },
         {kViewRaid},
         {},
         "Profile",
         "",
         {}},
        {"the raid ranking of a live raid asks and opens it",
         [&] {
             Raid().raid.endsAt = server->Now() + standin::Raids::kLiveSeconds;
             OpenProfile();
         },
         [this] { Click("Button_RaidRanks"); },
         {kViewRaid},
         {},
         "Raids",
         "",
         {"Fight"}},
        {"the campaign ranking asks for the map and the player's own part of the board",
         [&] { OpenProfile(); },
         [this] { Click("Button_CampaignRanks"); },
         {R"({"campaign":true,"setup":true,"level":"","stage":1})",
          R"({"campaign":true,"campaignLeaderboard":true,"tier":"self","stage":1})"},
         {},
         "Profile",
         "CampaignLeaderboard",
         {"My Rank"}},
        {"a table code is asked about, and a code that no table has is told",
         [&] {
             OpenFriendsMode();
             Fill("Input_TableCode", "nope");
         },
         [this] { Click("Button_Tournament"); },
         {R"({"privateMatch":true,"tournament":true,"lobbyId":"nope","userName":"Ann"})"},
         {R"("join":true)"},
         "Play",
         "",
         {"No table has that code"}},
        {"a table code entered with the return key names the player first",
         [&] {
             OpenFriendsMode();
             // The same code as on the road before, but sent with the key. Its request has the
             // same fields in another order, so each way in needs its own text.
             Fill("Input_TableCode", "nope");
         },
         [this] { driver.Key("Return"); },
         {R"({"privateMatch":true,"tournament":true,"userName":"Ann","lobbyId":"nope"})"},
         {},
         "Play",
         "",
         {"No table has that code"}},
        {"one who runs tables opens one for the round typed",
         [&] {
             OpenFriendsMode();
             // This code leads to the round's field instead of a refusal, so it must be sent
             // before the round can be filled in.
             Fill("Input_TableCode", "host");
             Click("Button_Tournament");
             Fill("Input_Round", "2");
         },
         [this] { Click("Button_CreateTable"); },
         {R"({"privateMatch":true,"create":true,"levelSetup":"tournament","round":"2"})"},
         {},
         "TournamentDev",
         "",
         {"Round: 2\nTable: "}},
        {"the play menu's live raid card opens the raid and asks for it",
         [&] { OpenPlayMenu(); },
         [this] { Click("Mode_Raids"); },
         {kViewRaid},
         {},
         "Raids",
         "",
         {"Fight"}},
        {"the global chat asks for the player's ban as it opens",
         [] {},
         [this] { Click("Button_Chat"); },
         {R"({"chat":true,"status":"banStatus"})"},
         {},
         "Main",
         "",
         {}},
        {"a declined friend request asks again for the requests alone",
         [this] {
             AccountOf("Cleo");
             // The request is put on the account before the friends screen opens, so that the
             // screen has it to list.
             AccountOf().friendRequests = QStringList{"Cleo"};
             Click("Friends");
         },
         [this] {
             Click("Button_DeclineFriend");
             // The request goes out only after this second click. Afterwards only the request list
             // is asked for again, which the unsent "getfriends" checks.
             Click("MessageWindow.confirmButton");
         },
         {R"({"friends": "true", "status": "decline", "declineName": "Cleo"})", kFriendRequests},
         {"getfriends"},
         "AddFriends",
         "",
         {}},
        {"a removed friend asks again for the friends alone",
         [this] { ListBobAsFriend(); },
         [this] {
             Click("Button_RemoveFriend");
             // The mirror of the declined request: here the friends are asked for again, and
             // "getrequests" must not appear.
             Click("MessageWindow.confirmButton");
         },
         {R"({"friends": "true", "status": "remove", "removeName": "Bob"})", kFriendsList},
         {"getrequests"},
         "AddFriends",
         "",
         {}},
        {"a friend who comes online shows so on the friends screen",
         [this] { ListBobAsFriend(); },
         [this] { Push(R"({"messageId":"friendOnline","friendOnline":"Bob","avatar":"70003"})"); },
         {},
         {},
         "AddFriends",
         "",
         {"Online"}},
        {"the spectator menu asks for the matches as it opens, and again as its first tab is chosen",
         [] {},
         [this] { Click("Spectate"); },
         {kFindMatches, kFindMatches},
         {},
         "Spectator",
         "",
         {}},
        {"a host's lobby is closed by the back button once the host says yes",
         [this] {
             OpenFriendsMode();
             Click("Button_SetUpFriends");
             Click("Button_StartMatch");
             // The start button shows that the lobby is open; going back sooner would not close a
             // lobby.
             ASSERT_TRUE(WaitUntil([&] { return driver.CanClick("Button_StartLobby"); }));
         },
         [this] {
             Click("Button_Back");
             Click("MessageWindow.confirmButton");
         },
         {R"({"privateMatch": "true", "close": "true"})"},
         {},
         "Play",
         "",
         {}},
        // Last, for it leaves a match running.
        {"the match chat, opened with someone to hear it, asks for what was said",
         [this] { Deal(2); },
         [this] { Click("UIGameButtons.chatButton"); },
         {R"({"game":true,"chat":true,"message":""})"},
         {},
         "",
         "",
         {}},
    };
    // Each road starts from the main menu, but the changes that earlier roads made to the account
    // and profile remain.
    for (const Road& road : roads) Walk(road);
}

TEST_F(LobbyRequestsTest, EachRoadOfAMatchAsksTheGameServerInItsOrder) {
    SignIn();
    Deal(2);
    Listen();
    // Taken by reference, so that the level's words are read from the client's own story data and
    // need no copy in the test.
    const StoryManager& story = *StoryManager::Reference;
    const int wonWords = story.GetLevelIndex("2-3", conversationType::won);
    // A negative index means that the level has no words for a win; the next line would then read
    // outside the list.
    ASSERT_GE(wonWords, 0);
    const QString firstWords = story.levelConversations[wonWords].characterStatements[0].statements[0].statement;

    // These roads are chained: a from often closes what the road before left open, such as the
    // score window or the chat. Moving or removing one can break the next.
    const Road roads[] = {
        {"the score button asks for the player's score and shows it",
         [] {},
         [this] { Click("Button_Score"); },
         {R"({"game":true,"getScore":true,"player":0})"},
         {},
         "",
         "ScoreTracker",
         {}},
        {"the player's own avatar asks for the seat's piles, and an emote is sent by its place",
         [] { Menu::Reference->CloseModals(); },
         [this] {
             // Seat 0 is the player's own, so the piles are asked for with playerId 0; the emote
             // then goes out with index 0.
             Click("Seat 0");
             Click("Button_Emote");
         },
         {R"({"game":true,"getPiles":true,"playerId":0})", R"({"game":true,"sendEmote":true,"index":0})"},
         {},
         "",
         "",
         {}},
        {"a line typed into the match chat goes to the table",
         [this] { Click("UIGameButtons.chatButton"); },
         [this] { Say("Left flank"); },
         {R"({"game":true,"chat":true,"message":"Left flank"})"},
         {},
         "",
         "",
         {}},
        {"the match chat of a banned player asks about the ban before it opens",
         [this] {
             Click("Button_CloseChat");
             // The ban arrives from the game server while the chat is closed, so the click in act
             // meets a player who is already banned.
             PushGame(R"({"messageId":"chatBanStatusGame","isBanned":1,"banTimer":60})");
         },
         [this] { Click("UIGameButtons.chatButton"); },
         {R"({"game":true,"checkBanStatus":true})"},
         {},
         "",
         "",
         {}},
        // Last, for it ends the match.
        {"a campaign level's results lead to the words after the level that the server names",
         [this] {
             Click("Button_CloseChat");
             GameState& match = *GameState::Reference;
             // The match was dealt as an ordinary one. Both flags, on the match and in its state
             // data, are set so that its results are treated as a campaign level's.
             match.isCampaignGame = match.gameStateData.campaign = true;
         },
         [this] {
             // The results are built here and shown directly, with no word from the server that
             // the match is over. The level "2-3" is the one whose words were looked up above.
             GameState::Reference->ShowMatchResults(
                 json::Read<GameOver>(R"({"win":true,"playerPlacement":["Ann"],"campaignLevel":"2-3"})"));
             LeaveResults();
             ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "story"; }));
             // Gives the first words time to appear. The road looks only for their first 12
             // characters, so the rest of the sentence need not be there yet.
             Wait(1.5f);
         },
         {R"({"campaign":true,"setup":true,"level":"","stage":1})"},
         {},
         "Campaign",
         "story",
         {firstWords.left(12)}},
    };
    // Follow and not Walk: returning to the main menu between roads would lose the match that they
    // all take place in.
    for (const Road& road : roads) Follow(road);
}

}  // namespace
