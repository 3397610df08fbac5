#include "StandinTest.h"
#include "standin/lobby/Matches.h"
#include "standin/social/Friends.h"

namespace standin::test {
namespace {

constexpr char kQuick[] =
    R"({"queue": "true", "join": "true", "settings": {"players":"5","lobbyType":"0","mastermind":"*","scheme":"*","expansion":"core"}})";
// Five players are asked for, yet the gauntlet test expects a table of three.
constexpr char kGauntlet[] =
    R"({"queue": "true", "join": "true", "settings": {"players": "5", "mastermind": "*", "scheme": "*", "lobbyType": 2}})";
constexpr char kLeaveQueue[] = R"({"queue": "true", "leave": "true", "settings": {"lobbyType": 0}})";
constexpr char kStart[] = R"({"privateMatch": "true", "start": "true"})";
constexpr char kQuit[] = R"({"game":true,"quit":true}{"queue":true,"quit":true})";
constexpr char kPiles[] = R"({"game":true,"getPiles":true,"playerId":0})";
constexpr char kBrowse[] = R"({"game":true,"spectatorMode":true,"findMatches":true,"gameType":"all"})";
// The id is written in, so this fits only a match numbered 1; the spectator test checks that
// number before watching.
constexpr char kWatch[] = R"({"game":true,"spectatorMode":true,"spectateMatch":true,"matchId":"1"})";

// The lobby type is pasted between quotes without escaping, so pass a plain value such as 1 or 4.
// The mastermind travels as the text "3", which the solo test expects back as a number.
QByteArray Create(const QByteArray& lobbyType) {
    return R"({"privateMatch": "true", "create": "true", "settings": {"lobbyType":")" + lobbyType +
           R"(","mastermind":"3","scheme":"*","heroes":[],"villains":[],"henchmen":[],"allies":[]} })";
}

QByteArray Join(const QString& id) {
    return Encode(Object({{"privateMatch", "true"}, {"join", "true"}, {"lobbyId", id}}));
}

QByteArray Order(const QStringList& names) {
    return Encode(Object({{"privateMatch", "true"}, {"setOrder", "true"}, {"playerOrder", names}}));
}

QByteArray Say(const char* text) {
    return Encode(Object({{"game", true}, {"chat", true}, {"message", text}}));
}

std::string Seats(Client& client) {
    return Texts(Child(client.game.TakeLast("privateMatchUpdate"), "privateMatchUpdate"), "players")
        .join(' ')
        .toStdString();
}

class Lobby : public StandinTest {
protected:
    std::list<HostedMatch>& Running() { return server->Get<Matches>().All(); }

    // The id returned is the one Bea's invitation carried, not the one in Ada's reply, so joining
    // with it also proves the invitation. Bea is not in the lobby yet; the caller still has to
    // send her Join.
    QString HostAndInvite() {
        server->Get<Friends>().Befriend(ada->account, bea->account);
        const QString id = Text(ada->game.Ask(Create("1"), "privateLobbyCreated"), "lobbyId");
        ada->master.Send(Encode(Object({{"invitePrivate", "true"}, {"playerName", "Bea"}, {"lobbyId", id}})));
        return Text(Child(bea->master.Take("privateMatchInvite"), "privateMatchInvite"), "lobbyId");
    }
    void StartSolo() {
        // All three requests leave in one send, so the lobby must be open by the time the server
        // reads the start.
        ada->game.Send(Create("4") + kStart + kPiles);
        Wait(5);
    }
    void StartTogether() {
        bea->game.Send(Join(HostAndInvite()));
        // C++ cannot add two char arrays, so the first is wrapped in a QByteArray to make this a
        // concatenation.
        ada->game.Send(QByteArray(kStart) + kPiles);
        bea->game.Send(kPiles);
        Wait(5);
    }

    // Signed in before the test body runs, and destroyed before the base fixture. They belong to
    // the server of that moment, so after a Restart a test must replace those it goes on using.
    std::unique_ptr<Client> ada = SignIn("Ada"), bea = SignIn("Bea"), cy = SignIn("Cy");
};

TEST_F(Lobby, ASoloLobbyGetsOneUpdateAndStartsOneMatchWithItsChoices) {
    ada->game.Ask(Create("9"), "genericMessage");
    // The second start meets a match already begun and must not begin another, hence the single
    // running match below.
    ada->game.Send(Create("4") + Order({"Ada", "bot", "bot"}) + kStart + kStart);
    EXPECT_EQ(ada->game.Count("privateMatchUpdate"), 1);
    EXPECT_LT(ada->game.bytes.indexOf("gameSetup"), ada->game.bytes.indexOf("foundGame"));
    ASSERT_EQ(Running().size(), 1u);
    EXPECT_EQ(Running().front().match->View().mastermind, 3);
    EXPECT_EQ(Texts(ada->game.Take("gameSetup"), "usernames"), QStringList({"Ada", "Bot Alder", "Bot Briar"}));
}

TEST_F(Lobby, OnlyTheInvitedJoinAndOnlyTheHostArrangesAndStarts) {
    const QString id = HostAndInvite();
    cy->game.Ask(Join(id), "error");
    // Bea is the one friend made for Ada here, so Cy stands for a stranger.
    ada->master.Ask(R"({"invitePrivate": "true", "playerName": "Cy"})", "error");

    ada->game.Send(Order({"Ada", "bot", "bot", "bot", "bot"}));
    bea->game.Send(Join(id));
    // Ada had filled all five seats, and Bea's join took the last bot's place.
    EXPECT_EQ(Seats(*bea), "Ada bot bot bot Bea");
    // Refused in turn: an order that leaves Bea out, one that names Cy, who never joined, and one
    // with six seats.
    for (const QStringList& order :
         {QStringList{"Ada", "bot"}, {"Ada", "Cy"}, {"Ada", "Bea", "bot", "bot", "bot", "bot"}}) {
        ada->game.Send(Order(order));
        EXPECT_EQ(Seats(*bea), "Ada bot bot bot Bea");
    }
    ada->game.Send(Order({"Bea", "Ada"}));
    bea->game.Send(Order({"Ada", "Bea"}) + kStart);
    EXPECT_EQ(Seats(*ada), "Bea Ada");
    EXPECT_TRUE(Running().empty());

    ada->game.Send(kStart);
    EXPECT_EQ(Texts(bea->game.Take("gameSetup"), "usernames"), QStringList({"Bea", "Ada"}));
    EXPECT_EQ(bea->game.Count("privateLobbyClosed"), 0);
}

TEST_F(Lobby, AGuestsLeavingFreesTheSeatAndTheHostsClosesTheLobby) {
    const QString id = HostAndInvite();
    bea->game.Send(Join(id) + R"({"privateMatch": "true", "leave": "true"})");
    EXPECT_EQ(Seats(*ada), "Ada");
    // Leaving does not use up the invitation, so the same id works again until the lobby is
    // closed.
    bea->game.Send(Join(id));
    ada->game.Ask(R"({"privateMatch": "true", "close": "true"})", "privateLobbyClosed");
    bea->game.Take("privateLobbyClosed");
    bea->game.Ask(Join(id), "privateInviteExpired");

    bea->game.Send(Join(HostAndInvite()));
    // The host vanishes without a close request; Settle lets the server notice, and the guest must
    // be told all the same.
    ada.reset();
    Settle();
    bea->game.Take("privateLobbyClosed");
}

TEST_F(Lobby, ATournamentTableIsEnteredByItsCode) {
    const auto lookUp = [](Client& client, const QString& code) {
        return client.game.Ask(Encode(Object({{"privateMatch", true}, {"tournament", true}, {"lobbyId", code}})),
                               "tournament");
    };
    EXPECT_TRUE(Flag(lookUp(*ada, "host"), "dev"));
    const json::object table = ada->game.Ask(
        R"({"privateMatch":true,"create":true,"levelSetup":"tournament","round":"2"})", "privateLobbyCreated");
    EXPECT_EQ(Text(table, "round"), "2");
    // In lower case, the code also checks that looking up and joining ignore case.
    const QString code = Text(table, "lobbyId").toLower();
    EXPECT_NE(Text(lookUp(*cy, "nope"), "error"), "");
    EXPECT_EQ(Encode(lookUp(*cy, code)), R"({"messageId":"tournament","dev":false,"error":""})");
    cy->game.Send(Join(code));
    ada->game.Send(kStart);
    cy->game.Take("foundGame");
}

TEST_F(Lobby, AQueueGathersThoseWhoAgreeAndFillsUpWithBots) {
    const auto dee = SignIn("Dee");
    // A repeated join counts once and Dee's leave undoes her join, so Ada and Bea make the two
    // players expected below.
    ada->game.Send(QByteArray(kQuick) + kQuick);
    bea->game.Send(kQuick);
    dee->game.Send(QByteArray(kQuick) + kLeaveQueue);
    cy->game.Send(R"({"queue": "true", "join": "true", "settings": {"players": 2, "mastermind": 2, "scheme": "*"}})");
    const json::object status = ada->game.TakeLast("queueSuccess");
    EXPECT_EQ(Number(status, "playersInLobby"), 2);
    // The start time is a moment on the server's clock, not a duration. Seen at 100, a start at
    // 130 gives a wait of 29, one second short of it.
    Wait(Number(status, "matchStartTime") - server->Now() - 1);
    EXPECT_TRUE(Running().empty());

    Wait(1);
    EXPECT_EQ(Texts(bea->game.Take("gameSetup"), "usernames").join(' '), "Ada Bea Bot Alder Bot Briar Bot Cress");
    EXPECT_EQ(Texts(cy->game.Take("gameSetup"), "usernames").join(' '), "Cy Bot Alder");
    EXPECT_EQ(dee->game.Count("foundGame"), 0);
}

TEST_F(Lobby, TheGauntletTakesItsEnergyWhenItStarts) {
    ada->game.Send(kGauntlet);
    // Queueing costs nothing yet. The start takes 6 of the 10, and the 4 left do not pay for a
    // second entry.
    EXPECT_EQ(ada->account.profile.energy_available, 10);
    Wait(options.queueSeconds);
    EXPECT_EQ(Texts(ada->game.Take("gameSetup"), "usernames").size(), 3);
    EXPECT_EQ(ada->account.profile.energy_available, 4);
    EXPECT_EQ(Text(ada->game.Ask(kQuit + QByteArray(kGauntlet), "error"), "error"), "Insufficient energy");
}

TEST_F(Lobby, OnlyTheFirstPlaceWinsAGauntlet) {
    // Set before the restart, so that the new server's matches accept the cheat that ends them at
    // once.
    options.adjustMatch = [](MatchSetup& setup) { setup.allowCheats = true; };
    Restart();
    ada = SignIn("Ada");
    bea = SignIn("Bea");
    ada->game.Send(kGauntlet);
    bea->game.Send(kGauntlet);
    Wait(options.queueSeconds);
    ada->game.Send(R"({"game":true,"cheats":true,"gameOver":true})");
    EXPECT_TRUE(Flag(ada->game.Take("gameOver"), "win"));
    EXPECT_FALSE(Flag(bea->game.Take("gameOver"), "win"));
    EXPECT_EQ(bea->account.profile.stat_lose, 1);
}

TEST_F(Lobby, AMatchWaitsForItsOnlyPlayerAndAsksAfterALongAbsence) {
    StartSolo();
    const QStringList hand = Running().front().match->View().seats[0].hand;
    // The new client signs in before the assignment destroys the old one, so the connections
    // overlap and the match resumes without a question.
    ada = SignIn("Ada");
    EXPECT_TRUE(Flag(ada->game.Take("resumeGame"), "resumeGame"));

    const auto returnLate = [&] {
        server->Drop(Link::Game);
        Settle();
        Wait(10 * Matches::kResumeUnaskedSeconds);
        ada = SignIn("Ada");
        EXPECT_FALSE(Flag(ada->game.Take("resumeGame"), "resumeGame"));
        ada->game.Take("continueSaveGame");
    };
    returnLate();
    // The hand seen before the absences must come back unchanged: the match did not play on
    // without Ada.
    EXPECT_EQ(Texts(ada->game.Ask(R"({"queue":true,"continueGame":true})", "gameSetup"), "handData"), hand);
    returnLate();
    ada->game.Send(R"({"queue":true,"continueGame":false})");
    EXPECT_EQ(SignIn("Ada")->game.Count("continueSaveGame"), 0);
}

TEST_F(Lobby, AMatchThatEndedWhileAPlayerWasCutOffTellsHimHowWhenHeIsBack) {
    options.adjustMatch = [](MatchSetup& setup) { setup.allowCheats = true; };
    Restart();
    ada = SignIn("Ada");
    bea = SignIn("Bea");
    StartTogether();
    server->Drop(Link::Game);
    Settle();
    // Bea's line is known to be down; Ada came back, and then hers died unnoticed.
    ada = SignIn("Ada");
    ASSERT_TRUE(Flag(ada->game.Take("resumeGame"), "resumeGame"));
    server->Silence(Link::Game);
    // Neither player's game line can carry a request now, so the cheat goes straight to the match,
    // as from seat 0.
    Running().front().match->Handle(0, Object({{"game", true}, {"cheats", true}, {"gameOver", true}}));
    ASSERT_TRUE(Running().front().IsOver());

    for (const char* name : {"Ada", "Bea"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<Client> back = SignIn(name);
        Settle();
        QStringList ids;
        for (const json::object& message : back->game.heard) ids << Text(message, "messageId");
        // From the stats on, the order must be exact: the result comes first, then a resumeGame
        // whose false says there is no match to return to.
        EXPECT_EQ(ids.mid(ids.indexOf("stats")), QStringList({"stats", "gameOver", "resumeGame"}));
        EXPECT_FALSE(Flag(back->game.Take("resumeGame"), "resumeGame"));
        EXPECT_TRUE(Flag(back->game.Take("gameOver"), "win"));
    }
}

TEST_F(Lobby, AFinishedMatchPaysThoseWhoStayedAndRanksThem) {
    StartTogether();
    bea->game.Send(kQuit);
    ada->account.profile.xp = 95;
    // Ada sends no moves, so passing time alone must end the match; the bound of 600 minutes keeps
    // the loop finite.
    for (int minute = 0; minute < 600 && !Running().front().IsOver(); ++minute) Wait(60);
    Wait(1);

    const json::object gameOver = ada->game.Take("gameOver");
    EXPECT_TRUE(Flag(gameOver, "levelUp"));
    const int gained = Number(gameOver, "currXp") - 95;
    const json::value table = cy->master.TakeLast("leaderBoardPlayers")["leaderBoardPlayers"];
    ASSERT_EQ(table.as_array().size(), 2u);
    // The leaderboard counts what the match earned, without the 95 set by hand above.
    EXPECT_EQ(table.at(0).at("xp"), gained);
    EXPECT_EQ(table.at(1).at("rank"), -1);

    Restart();
    const StoredProfile& profile = server->accounts.Find("Ada")->profile;
    EXPECT_EQ(profile.level, 2);
    // A level takes 100 here: with 30 gained, 95 + 30 = 125 gives level 2 and 25 left over, which
    // is 30 - 5.
    EXPECT_EQ(profile.xp, gained - 5);
    EXPECT_EQ(profile.silver, StoredProfile().silver + Number(gameOver, "silverAmount"));
    EXPECT_EQ(server->accounts.Find("Bea")->profile.xp, 0);
}

TEST_F(Lobby, APowerUpComesOutOfTheAccount) {
    StartTogether();
    Wait(60);  // The opening questions run out.
    // The account covers one use, so the second must neither raise the attack to 2 nor push the
    // stock below 0.
    for (int use = 0; use < 2; ++use)
        ada->game.Send(R"({"game":true,"usePowerUp":true,"powerUp":"plusOneAttack","amount":1})");
    EXPECT_EQ(Running().front().match->View().seats[0].attack, 1);
    EXPECT_EQ(Text(ada->master.TakeLast("profileUpdate"), "value"), "0");
}

TEST_F(Lobby, ASpectatorFindsWatchesAndChatsUntilThePlayersLeave) {
    cy->game.Send(kBrowse);
    StartTogether();
    EXPECT_EQ(Texts(cy->game.Take("updateSpectatorGames"), "usernames").join(' '), "Ada Bea");
    EXPECT_EQ(Number(bea->master.TakeLast("updateStatus"), "matchId"), 1);
    bea->game.Send(Say("before"));

    // Ada's setting alone is enough to keep a spectator out of the match.
    ada->account.profile.canSpectate = 0;
    cy->game.Ask(kWatch, "genericMessage");
    ada->account.profile.canSpectate = 1;
    EXPECT_TRUE(Flag(cy->game.Ask(kWatch, "gameSetup"), "isSpectator"));
    EXPECT_EQ(Text(ada->game.Take("updateInGameSpectators"), "username"), "Cy");
    cy->game.Ask(kPiles, "allPiles");

    // An empty message fetches the chat, including what was said before Cy began to watch.
    EXPECT_EQ(cy->game.Ask(Say(""), "updateChat")["chat"].at(0).at("message"), "before");
    cy->game.Send(Say("hello") + R"({"game":true,"sendEmote":true,"index":0})");
    EXPECT_EQ(Encode(ada->game.TakeLast("updateChat")["chat"].at(0).as_object()),
              R"({"player":-1,"userName":"Cy","message":"hello"})");
    // Index 99 must not get in the way of index 2, which arrives as 60002 from seat 1.
    bea->game.Send(R"({"game":true,"sendEmote":true,"index":99}{"game":true,"sendEmote":true,"index":2})");
    EXPECT_EQ(Encode(cy->game.Take("receiveEmote")), R"({"messageId":"receiveEmote","emote":60002,"playerIndex":1})");

    bea->game.Send(kQuit);
    EXPECT_EQ(cy->game.Count("spectatorQuit"), 0);
    ada->game.Send(kQuit);
    cy->game.Take("spectatorQuit");
    EXPECT_EQ(cy->game.Ask(kBrowse, "spectatorGames")["games"], json::array());
}

}  // namespace
}  // namespace standin::test
