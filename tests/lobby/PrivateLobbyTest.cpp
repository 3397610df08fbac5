// Private lobbies and tournament tables, from the host's side and from a guest's.

#include "catalogue/cards/CardDataBase.h"
#include "engine/picture/Picture.h"
#include "foundation/states/States.h"
#include "journeys/OtherPlayer.h"
#include "lobby/LobbyJourney.h"
#include "lobby/options/CustomMatchSettings.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "lobby/tournament/TournamentManager.h"
#include "match/state/GameState.h"
#include "standin/economy/Expansions.h"

using standin::Link;
using standin::wire::Child;
using standin::wire::Text;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PrivateLobbyTest : public LobbyJourney {
protected:
    // The friendship is entered in both accounts. The mastermind goes to Bob alone, so that his
    // lobby can use one that Ann may not choose.
    void SetUp() override {
        LobbyJourney::SetUp();
        SignIn();
        AccountOf("Ann").friends << "Bob";
        AccountOf("Bob").friends << "Ann";
        standin::Expansions::Give(AccountOf("Bob"), MastermindOfBob().itemId.toInt());
    }
    /// One that Ann has not unlocked.
    static const Character& MastermindOfBob() { return *CardDataBase::GetCharacter(kzrCharacter::Xandrel, false); }
    void BobSignsIn() {
        bob.emplace(*server, AccountOf("Bob"));
        Wait(0.2f);
    }
    // The short wait lets the server handle the message and Ann's client react to it, so callers
    // can check her screen right away.
    void BobSends(const QString& text, Link link = Link::Game) {
        bob->Send(link, text);
        Wait(0.2f);
    }
    void BobJoins(const QString& lobby) { BobSends(R"({"privateMatch":true,"join":true,"lobbyId":")" + lobby + "\"}"); }
    // Reads the id from the last creation answer, so Bob must have created a lobby before.
    QString BobsLobby() { return Text(bob->Last("privateLobbyCreated"), "lobbyId"); }
    // The lobby is created over the game link and Ann is invited over the master link. The order
    // matters, since the invitation names no lobby. It ends with the invitation open on Ann's
    // screen, ready for Answer. A failed ASSERT leaves this helper, not the test that called it.
    void BobInvites() {
        BobSends(R"({"privateMatch":true,"create":true,"settings":{"lobbyType":"1","mastermind":"7","scheme":"*"}})");
        BobSends(R"({"invitePrivate":true,"playerName":"Ann"})", Link::Master);
        ASSERT_EQ(WindowText(), "Match Invitation: / BOB INVITES YOU TO PLAY");
    }
    void OpenFriendsOptions() {
        OpenMode("Mode_Friends");
        Click("Button_SetUpFriends");
    }
    // Hosting is complete once the lobby's start button can be clicked. Tests read the lobby's id
    // straight afterwards, so they rely on this wait.
    void Host() {
        OpenFriendsOptions();
        Click("Button_StartMatch");
        ASSERT_TRUE(WaitUntil([&] { return driver.CanClick("Button_StartLobby"); }));
    }
    void Answer(bool yes) { Click(yes ? "MessageWindow.confirmButton" : "MessageWindow.denyButton"); }
    // Waits until the match has names, then returns them. EXPECT is used because ASSERT works only
    // in functions that return void.
    Names SeatsOfMatch() {
        EXPECT_TRUE(WaitUntil([] { return GameState::Reference && !GameState::Reference->names.empty(); }));
        return GameState::Reference->names;
    }
    static UpdateUI_InviteFriends& Lobby() { return *UpdateUI_InviteFriends::Reference; }

    std::optional<OtherPlayer> bob;
};

TEST_F(PrivateLobbyTest, AHostInvitesAFriendAddsABotAndStarts) {
    standin::MatchSetup dealt;
    // Keeps a copy of the set-up that the server deals from, so the heroes can be checked once the
    // match has started.
    rig = [&](standin::MatchSetup& setup) { dealt = setup; };
    OpenFriendsOptions();
    Click("Cell_Skelp");
    Click("Button_StartMatch");
    EXPECT_TRUE(WaitForText("None of your friends"));
    Look("lobby-empty");

    BobSignsIn();
    Click("Invite");
    EXPECT_TRUE(WaitForText("Invited"));
    Wait(0.2f);
    // The invitation is an object nested in a message of the same name, hence the two lookups. Bob
    // joins with the id he was really sent.
    BobJoins(Text(Child(bob->Last("privateMatchInvite"), "privateMatchInvite"), "lobbyId"));
    EXPECT_TRUE(driver.Shows("Joined"));
    // Two bots added and one removed leave one, which sits behind Ann and Bob and makes three
    // seats.
    for (const char* button : {"Button_AddBot", "Button_AddBot", "Button_RemoveBot"}) {
        Click(button);
        Wait(0.4f);
    }
    EXPECT_THAT(Lobby().playersInMatch, ElementsAre("Ann", "Bob", "bot"));
    Look("lobby-host");

    Click("Button_StartLobby");
    Wait(0.2f);
    Look("transition-party");
    EXPECT_EQ(SeatsOfMatch().size(), 3);
    EXPECT_THAT(dealt.heroes, ElementsAre("Skelp"));
    EXPECT_FALSE(bob->Last("foundGame").empty());
}

TEST_F(PrivateLobbyTest, AHostWhoDeclinesAnInvitationGoesOnInvitingToTheirOwnLobby) {
    BobSignsIn();
    Host();
    // Taken before Bob's invitation arrives with the id of another lobby. After declining, Ann's
    // next invitation must still carry this one.
    const QString own = Lobby().lobbyId;
    BobInvites();
    Answer(false);
    Click("Invite");
    EXPECT_THAT(LastSent("invitePrivate").toStdString(), HasSubstr(own.toStdString()));

    Click("Button_Back");
    // Going back from a hosted lobby asks first, and agreeing must also end her role as host.
    Answer(true);
    Wait(0.2f);
    EXPECT_EQ(CurrentMenu(), "Play");
    EXPECT_EQ(WindowText(), "");
    EXPECT_FALSE(Lobby().isHost);
}

TEST_F(PrivateLobbyTest, AHostWhoAcceptsAnInvitationBecomesAGuest) {
    BobSignsIn();
    Host();
    BobInvites();
    Answer(true);
    EXPECT_TRUE(WaitForText("Waiting for the host"));
    EXPECT_EQ(WindowText(), "");
}

TEST_F(PrivateLobbyTest, AGuestJoinsEvenFromTheOptionsScreenAndIsTakenToTheMatch) {
    BobSignsIn();
    OpenFriendsOptions();
    // The picture from before the invitation. Bob's mastermind is not Ann's to choose, so this one
    // must stay, while his scheme, sent as a star, shows the random card.
    const QString face = Lobby().matchSettings->mastermindImage->Source();
    BobInvites();
    Answer(true);
    ASSERT_TRUE(WaitForText("Waiting for the host"));
    Look("lobby-guest");
    // The host comes first in the list, so Bob stands before Ann although this is her screen.
    EXPECT_THAT(Lobby().playersInMatch, ElementsAre("Bob", "Ann"));
    EXPECT_EQ(Lobby().matchSettings->mastermindImage->Source(), face) << "one that Ann cannot choose is not shown";
    EXPECT_EQ(Lobby().matchSettings->schemeImage->Source(), "CardTextures/Random");

    BobSends(R"({"privateMatch":true,"start":true})");
    EXPECT_EQ(SeatsOfMatch().size(), 2);
    // By now the match has its seats, and an invitation that arrives during it must open no
    // window.
    Push(R"({"messageId":"privateMatchInvite","privateMatchInvite":{"from":"Cy","lobbyId":"X"}})");
    EXPECT_EQ(WindowText(), "");
}

TEST_F(PrivateLobbyTest, EveryWayOutOfALobbyEndsTheInvitation) {
    BobSignsIn();
    // Starts each way out from a fresh invitation. Joining again also shows that the way out
    // before it left nothing behind to block a new lobby.
    const auto join = [&] {
        BobInvites();
        Answer(true);
        ASSERT_TRUE(WaitForText("Waiting for the host"));
        EXPECT_TRUE(Lobby().flowStarted);
    };
    join();
    Click("Button_LeaveLobby");
    Answer(true);
    EXPECT_EQ(CurrentMenu(), "Play");
    EXPECT_FALSE(Lobby().flowStarted);

    join();
    // When the host closes the lobby, the guest lands on the main menu with a message. Leaving by
    // choice led to the play menu instead.
    BobSends(R"({"privateMatch":true,"close":true})");
    EXPECT_EQ(CurrentMenu(), "Main");
    EXPECT_THAT(WindowText().toStdString(), HasSubstr("closed by the host"));
    EXPECT_FALSE(Lobby().flowStarted);

    BobInvites();
    // Closed while Ann still has the invitation open, so her yes refers to a lobby that is gone.
    BobSends(R"({"privateMatch":true,"close":true})");
    Answer(true);
    EXPECT_TRUE(WaitForText("The invitation expired"));
    EXPECT_FALSE(Lobby().flowStarted);

    join();
    server->Drop(Link::Game);
    EXPECT_TRUE(WaitForMenu("Main", 40)) << "a guest whose connection drops gets a new one";
}

TEST_F(PrivateLobbyTest, SeatListsOfAnyLengthShowWhatFits) {
    Host();
    // Six players for five seats, and one avatar for all of them: the list is cut to five, missing
    // avatars do no harm, and a name with markup appears as plain text.
    PushGame(R"({"messageId":"privateMatchUpdate","privateMatchUpdate":
        {"players":["Ann","<b>B</b>","C","D","E","F"],"avatars":["70000"]}})");
    EXPECT_EQ(Lobby().playersInMatch.size(), 5);
    EXPECT_TRUE(WaitForText("<b>B</b>"));
    // All five seats are taken, so adding a bot must send nothing. LastSent gives an empty text
    // when no such message went out.
    Click("Button_AddBot");
    EXPECT_EQ(LastSent("setOrder"), "");
    // An update without its inner object empties the seats instead of keeping the earlier list.
    PushGame(R"({"messageId":"privateMatchUpdate"})");
    for (const auto& seat : Lobby().playersInMatchCells) EXPECT_EQ(seat->currentState, "Open");
}

TEST_F(PrivateLobbyTest, ATournamentTableIsHostedAndStarted) {
    BobSignsIn();
    OpenMode("Mode_Friends");
    // The word host in place of a table's code leads to the screen where a table is created.
    Fill("Input_TableCode", "host");
    Click("Button_Tournament");
    // No round has been entered yet, so this click must bring up the request for one and create
    // nothing.
    Click("Button_CreateTable");
    EXPECT_THAT(WindowText().toStdString(), HasSubstr("Enter a round #"));
    Click("MessageWindow.oneButton");
    Fill("Input_Round", "2");
    Look("table-create");
    Click("Button_CreateTable");
    ASSERT_TRUE(WaitForText("Round: 2\nTable: "));
    // The table's faces are those of the lobby's settings, and follow them.
    const auto faces = [] {
        const States& table = *ButtonManager_TournamentDev::Reference->states;
        return std::pair{table.GetObject("MMImage").As<Picture>()->CurrentSprite().Path(),
                         table.GetObject("SchemeImage").As<Picture>()->CurrentSprite().Path()};
    };
    // Reads the lobby's id at the time of the call, so the pushed settings belong to the table
    // that Ann has just created.
    const auto settings = [&](int mastermind, int scheme) {
        PushGame(QString(R"({"messageId":"privateMatchSettings","lobbyId":"%1","tournament":true,
            "privateMatchSettings":{"mastermind":%2,"scheme":%3,"tournament":true}})")
                     .arg(Lobby().lobbyId)
                     .arg(mastermind)
                     .arg(scheme));
    };
    const QString mastermind = "CardTextures/" + CardDataBase::TitleOfMastermind(3);
    settings(3, 1);
    EXPECT_EQ(faces(), std::pair(mastermind, "CardTextures/" + CardDataBase::TitleOfScheme(1)));
    // Neither the Jowlsy records nor scheme 9 are Ann's to choose yet.
    settings(12, 9);
    // The two locked picks behave differently: the mastermind keeps the picture of number 3, while
    // the scheme is left with no picture at all.
    EXPECT_EQ(faces(), std::pair(mastermind, QString()));
    BobJoins(Lobby().lobbyId);
    EXPECT_TRUE(driver.Shows("-Ann\n-Bob"));
    Look("table-host");
    Click("Button_StartTable");
    EXPECT_EQ(SeatsOfMatch().size(), 2);
}

TEST_F(PrivateLobbyTest, ATournamentTableIsEnteredByItsCode) {
    BobSignsIn();
    // A tournament table is created by a level set-up and a round in place of the settings object.
    // The lobby id in the answer serves as the table's code.
    BobSends(R"({"privateMatch":true,"create":true,"levelSetup":"tournament","round":"1"})");
    OpenMode("Mode_Friends");
    Fill("Input_TableCode", "nope");
    Click("Button_Tournament");
    EXPECT_TRUE(WaitForText("No table has that code"));
    Click("MessageWindow.oneButton");

    // Typed in lower case and entered with the Return key, to show that neither capitals nor the
    // button are needed.
    Fill("Input_TableCode", BobsLobby().toLower());
    driver.Key("Return");
    ASSERT_TRUE(WaitForText("At the tournament table"));
    BobSends(R"({"privateMatch":true,"start":true})");
    EXPECT_EQ(SeatsOfMatch().size(), 2);
}

}  // namespace
