// What the connection and sign-in code asks of the servers and of the other screens, road by road: each row is a
// stimulus, the texts that go out on the connections in their order, and what the player then sees.

#include <functional>

#include "campaign/energy/EnergyManager.h"
#include "engine/storage/TokenStore.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "journeys/JourneyTest.h"
#include "journeys/MatchJourney.h"
#include "journeys/SentInOrder.h"
#include "lobby/private/OnlineFriends.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "match/dispatch/MessageHandler.h"
#include "match/state/GameState.h"
#include "net/account/SendMessagesToServer.h"
#include "net/connection/Network.h"
#include "net/health/QuickReconnectSnapshot.h"
#include "net/signin/Login.h"
#include "net/signin/UpdateUI_Login.h"

namespace {

// An aggregate, so a row may stop after the texts it expects and leave the rest to the defaults.
// Run compares the members in the order given here, after the stimulus has had time to take
// effect.
struct Row {
    const char* name;
    std::function<void()> stimulus;
    QStringList sent;
    /// The message window afterwards, as WindowText() gives it; empty for none.
    QString window = {};
    /// The menu afterwards; empty where the row leaves it as it was.
    QString menu = {};
    // Leaving this out passes the check. Writing {} in a row makes an empty function instead,
    // which Run has to test for before it calls it.
    std::function<bool()> holds = [] { return true; };
    /// The requests are not compared when a sign-in follows: those of a sign-in are seen elsewhere.
    bool signsInAgain = false;
};

// Runs tables of rows against one client. Each row gets a signed-in start and its own mark in the
// record of sent texts, while other state, such as the account, carries over to the next row.
class ConnectionRequestsTest : public JourneyTest {
protected:
    /// Signs in if need be and listens to what the client sends, leaving out the keep-alive and its log records.
    void Ready() {
        // A row that ended on the login screen is followed by a fresh sign-in here; the others
        // were already led back to Main.
        if (!Menu::Reference || CurrentMenu() != "Main") {
            SignIn();
            // The pending friend requests are asked for a moment later.
            Wait(1);
        }
        wire.Listen();
        // The mark is set last, so what the sign-in itself sent does not count towards the row.
        rowBegan = wire.Mark();
    }
    /// What the row sent, as written, but for the keep-alive and the log records.
    QStringList RowSent() const {
        // Works on a copy of the record from the row's mark on. The keep-alive is matched as a
        // whole text, because "{}" also occurs inside real requests, as in an empty object; the
        // other two are known by a word in them.
        QStringList sent = wire.AsWrittenSince(rowBegan);
        sent.removeIf([](const QString& text) {
            return text == "{}" || text.contains("pingTest") || text.contains("clientLogs");
        });
        return sent;
    }

    void Run(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            Ready();
            row.stimulus();
            // Gives delayed requests time to go out, and answers time to change the screen, before
            // anything is compared.
            Wait(1);
            // Exactly these, and nothing else.
            if (!row.signsInAgain) EXPECT_EQ(RowSent(), row.sent) << row.name;
            EXPECT_EQ(WindowText(), row.window) << row.name;
            if (!row.menu.isEmpty()) EXPECT_EQ(CurrentMenu(), row.menu) << row.name;
            // An empty function would throw std::bad_function_call when called.
            if (row.holds) EXPECT_TRUE(row.holds()) << row.name;
            // Windows outlive the row that opened them, and the next row compares WindowText()
            // too.
            MessageWindow::Reference->CloseWindow();
            // Signed out, the next row signs in again.
            if (Login::Reference->IsConnected()) Menu::Reference->OpenMenu("Main");
        }
    }

    // Sends an error as the server would. The text goes into the JSON unescaped, so it must not
    // contain quotes.
    void Refuse(const QString& error) { Push(QString(R"({"messageId":"error","error":"%1"})").arg(error)); }

    // A button that is not set counts as not full, so the row fails instead of following a null
    // reference.
    static bool ShowsFull(const Ref<States>& button) { return button && button->currentState == "full"; }

    SentInOrder wire;
    qsizetype rowBegan = 0;
};

TEST_F(ConnectionRequestsTest, RequestsMadeForOtherScreensGoOutInTheirOwnWords) {
    Network* network = nullptr;
    // Fetches the network when a stimulus runs and not when the table is built, because the table
    // is built before the first sign-in. It also stores the pointer, so a stimulus must call hub()
    // before it uses network, which is null until then.
    const auto hub = [&network] { return network = Network::Reference.Get(); };
    Run({
        {"a game server is asked for as a step of the sign-in",
         [&] { hub()->GetGameServer(); },
         {R"({"getGameServer": "true"})"},
         {},
         {},
         [] { return Login::Reference->IsCompleted(LoginStatesEnum::TryGetGameServer); }},
        {"the gauntlet queue is joined and left",
         [&] {
             // Joining and leaving differ only in one word, so both texts are compared in full and
             // in this order.
             hub()->SearchForTournamentMatch();
             network->StopTournamentSearch();
         },
         {R"({"queue": "true", "join": "true", "settings": {"players": "5", "mastermind": "*", "scheme": "*", "lobbyType": 2}})",
          R"({"queue": "true", "leave": "true", "settings": {"players": "5", "mastermind": "*", "scheme": "*", "lobbyType": 2}})"}},
        {"a solo match carries the lobby type it is given",
         [&] { hub()->CreateSoloMatch("*", "3", 4, {"Vell"}, {}, {}, {}, false); },
         {R"({"privateMatch": "true", "create": "true", "settings": {"lobbyType":"4","mastermind":"*","scheme":"3","heroes":["Vell"],"villains":[],"henchmen":[],"allies":[],"specialVillagers":false} })"}},
        {"closing a lobby empties its invitation list and cancels a join that waited",
         [&] {
             // As the lobby screen marks the one who asked for the lobby.
             UpdateUI_InviteFriends::Reference->isHost = true;
             // Puts one friend on the list, and the next line makes sure of it; without that, the
             // empty list at the end would prove nothing.
             Push(R"({"messageId":"friendOnline","friendOnline":"Cal"})");
             EXPECT_EQ(OnlineFriends::Reference->onlineFriendsObjects.size(), 1);
             // Leaves a join waiting for the number of its lobby. StopPrivateMatch cancels it, so
             // the lobby number that comes afterwards sends no third text.
             hub()->JoinPrivateMatch("Bob");
             network->StopPrivateMatch();
             network->JoinPrivateLobby("7");
         },
         {R"({"joinPrivate": "true", "playerName": "Bob"})", R"({"privateMatch": "true", "close": "true"})"},
         {},
         {},
         [] { return OnlineFriends::Reference->onlineFriendsObjects.empty(); }},
        {"an invitation without a lobby has expired",
         [&] {
             hub()->JoinPrivateMatch("Bob");
             // The join is still waiting here, but the lobby has no number. The player is told so
             // in a window, and no join goes out.
             network->JoinPrivateLobby({});
         },
         {R"({"joinPrivate": "true", "playerName": "Bob"})"},
         "Invite Expired: / The invitation expired"},
        {"the online friends ask for a game server first when none is remembered",
         [&] { hub()->GetOnlineFriends(); },
         {R"({"getGameServer": "true"})", R"({"getOnlineFriends": "true"})"}},
        {"a private lobby is started",
         [&] { hub()->StartPrivateMatch(); },
         {R"({"privateMatch": "true", "start": "true"})"}},
        {"a private lobby is left",
         [&] { hub()->LeavePrivateMatch(); },
         {R"({"privateMatch": "true", "leave": "true"})"}},
        {"a second acceptance of the terms sends it and closes every modal",
         [] {
             // Opened first so that there is a modal to close; the row ends by checking that none
             // is left.
             Menu::Reference->OpenModal("Credits");
             SendMessagesToServer::Get()->ConfirmTermsAndConditions();
         },
         {R"({"updateTermsAndConditions":"true"})"},
         {},
         {},
         [] { return CurrentModal().isEmpty(); }},
    });
}

TEST_F(ConnectionRequestsTest, ServerRefusalsReachTheScreensTheyName) {
    // Builds a stimulus that opens a menu and then receives an error. The returned function
    // captures both texts by value, because the parameters are gone by the time Run calls it.
    const auto opening = [this](const QString& menu, const QString& error) {
        return [this, menu, error] {
            Menu::Reference->OpenMenu(menu);
            Refuse(error);
        };
    };
    // Two rows send this same text. On the settings screen it appears in capitals under a title of
    // its own; on the login screen it appears as a plain error and the register tab opens.
    const QString taken = "That e-mail is already linked to another account.";
    // Refusals are told apart by their exact text: "Unable to join private match " with a blank at
    // the end changes nothing, while the same words without it open a window and the main menu.
    // Opening that menu is what asks for the raid. The two energy refusals open no window and only
    // change the state of a button.
    Run({
        {"a full energy bar marks the refill button",
         [this] { Refuse("You have full energy"); },
         {},
         {},
         {},
         [] { return ShowsFull(EnergyManager::Reference->refillButtonStates); }},
        {"the last energy slot marks the slot button",
         [this] { Refuse("You have the maximum amount of energy slots"); },
         {},
         {},
         {},
         [] { return ShowsFull(EnergyManager::Reference->upgradeButtonStates); }},
        {"nothing to burn",
         [this] { Refuse("You have nothing to burn"); },
         {},
         "Burn Excess Error: / You have nothing to burn"},
        {"an expansion owned already",
         [this] { Refuse("You already own this expansion"); },
         {},
         "Purchase Error: / You already own this expansion"},
        {"a text that is nearly a known one", opening("Settings", "Unable to join private match "), {}, {}, "Settings"},
        {"a lobby that cannot be joined leads to the main menu, which asks for the raid",
         opening("Settings", "Unable to join private match"),
         {R"({"raids":1,"status":"raidInfo"})"},
         "Error: / Unable to join private match",
         "Main"},
        {"a taken address on the settings screen",
         opening("Settings", taken),
         {},
         "That email is not available. / THAT E-MAIL IS ALREADY LINKED TO ANOTHER ACCOUNT.",
         "Settings"},
        {"a taken address at registration leads back to the register tab",
         opening("Login", taken),
         {},
         "Error: / " + taken,
         "Login",
         [] { return UpdateUI_Login::Reference->loginStates->currentState == "register"; }},
        {"maintenance ends the session and forgets the token",
         [this] { Refuse("Tessaran server is currently under maintenance."); },
         {},
         "Error: / Tessaran server is currently under maintenance.",
         "Login",
         [] { return TokenStore::Get().isEmpty(); }},
    });
}

TEST_F(ConnectionRequestsTest, LeavingSaysGoodbyeOnBothConnectionsAndASocketErrorSignsInAgain) {
    // Counts the sign-in texts the servers received. One complete sign-in adds two of them, which
    // is why the row that signs in again waits for two more than before.
    const auto signIns = [this] { return requests.filter(R"("login":true)").size(); };
    int signInsBefore = 0;
    const SocketErrorData kReset{"Master", "OnReceivedMessage", 10054, "Connection reset by peer"};
    // The token tells the two log-outs apart: the one the player asks for empties it, the one the
    // server orders leaves it in place. Both end on the login screen, so the row after each of
    // them begins with a new sign-in.
    Run({
        {"a log-out asks first, then says goodbye to the game server and then to the master",
         [this] {
             // This only opens the question. Nothing is sent until "Yes" is clicked.
             Network::Reference->LogOutCheck();
             EXPECT_EQ(WindowText(), "Log Out? / Are you ready to log out?");
             Click("Yes");
         },
         {R"({"logout":true,"forceLogout":false})", R"({"logout": "true"})"},
         {},
         "Login",
         [] { return TokenStore::Get().isEmpty(); }},
        {"a log-out the server orders says so to the game server and keeps the token",
         [this] { Push(R"({"messageId":"forceLogout"})"); },
         {R"({"logout":true,"forceLogout":true})", R"({"logout": "true"})"},
         {},
         "Login",
         [] { return !TokenStore::Get().isEmpty(); }},
        {"a socket error while the server orders a log-out is noted and starts no reconnect",
         [&] {
             // Counted inside the stimulus, because Ready may have signed in just before it, and
             // those texts must not be taken for a reconnect.
             signInsBefore = signIns();
             MessageHandler::Reference->forceLogout = true;
             Network::Reference->AddToErrorQueue(kReset);
             // The error is queued and not handled on the spot, so the flag has to stay up during
             // the wait. Lowered earlier, it would let the error start a sign-in as in the next
             // row.
             Wait(1);
             MessageHandler::Reference->forceLogout = false;
         },
         {},
         {},
         "Main",
         [&] {
             return QuickReconnectSnapshot::Reference->socketErrorInfo.errorCode == kReset.errorCode &&
                    signIns() == signInsBefore;
         }},
        {"the same error otherwise checks the connection and signs in again",
         [&] {
             signInsBefore = signIns();
             Network::Reference->AddToErrorQueue(kReset);
             // Both conditions are needed: the texts go out before the sign-in has finished, and
             // the menu alone could still be the one from before the error.
             EXPECT_TRUE(WaitUntil([&] { return signIns() == signInsBefore + 2 && CurrentMenu() == "Main"; }));
         },
         {},
         {},
         "Main",
         {},
         true},
    });

    // Stands outside the table because it stops the client, after which no row could run.
    Ready();
    Wait(1);
    // Taken after the wait, so that late requests of the sign-in are not mistaken for part of the
    // goodbye.
    const int before = requests.size();
    Stop();
    BeforeFrame();
    // Exactly one text may follow: stopping says goodbye once and sends nothing else.
    EXPECT_EQ(requests.mid(before), QStringList{R"({"logout":"true"})"});
}

using MatchConnectionTest = MatchJourney;

TEST_F(MatchConnectionTest, AMatchsRequestsAreHeldBackWhereTheyCannotCountAndItsRefreshSignsInAgain) {
    SignIn();
    Deal();
    Network& network = *Network::Reference;
    GameState& match = *GameState::Reference;
    SentInOrder wire;
    wire.Listen();
    const QString probe = R"({"game": true, "checkForActivePrompts": true })";
    // Each row holds a name, the flag to raise, the texts that should go out and the last line of
    // the log. The flags are pointers into the running match, so this list can only be built after
    // the deal. The null in the first row stands for a player in an ordinary match, whose request
    // goes out unchanged. A spectator's is dropped without a word, and the other two leave a line
    // in the log.
    const std::tuple<const char*, bool*, QStringList, QString> cases[] = {
        {"a player's request", nullptr, {probe}, ""},
        {"a spectator's", &match.gameStateData.isSpectator, {}, ""},
        {"during the tutorial", &match.isTutorialGame, {}, "trying to send during tutorial"},
        {"after the end", &match.gameOver, {}, "Trying To send something when the game is over = " + probe},
    };
    for (const auto& [name, flag, expected, logLine] : cases) {
        const qsizetype before = wire.Mark();
        // Raised for this one call and lowered again at once, so that the rows do not mix and the
        // match can go on below.
        if (flag) *flag = true;
        network.SendToGameServerCheck(probe);
        if (flag) *flag = false;
        EXPECT_EQ(wire.AsWrittenSince(before), expected) << name;
        if (!logLine.isEmpty()) EXPECT_EQ(logLines.last(), logLine) << name;
    }

    const auto signIns = [this] { return Sent(R"("login":true)").size(); };
    // The deal needed a sign-in of its own, so only the increase from here on counts.
    const int before = signIns();
    Click("Button_Settings");
    Click("Button_Refresh");
    EXPECT_EQ(WindowText(), "Force Refresh? / If you are experiencing gameplay issues, you may want to force refresh");
    Click("Yes");
    // Again two texts for one full sign-in. The move that follows shows that the refresh has led
    // back into a match the player can play.
    EXPECT_TRUE(WaitUntil([&] { return signIns() == before + 2; }));
    EXPECT_TRUE(WaitForOwnMove());
}

}  // namespace
