// The hub's requests for queues and private matches. The servers know these texts by their exact blanks.

#include "engine/json/Json.h"
#include "foundation/message/MessageWindow.h"
#include "lobby/options/LobbyType.h"
#include "lobby/private/OnlineFriends.h"
#include "net/connection/Network.h"
#include "net/signin/Login.h"

namespace {

// Unlike QueueSettings this carries an expansion, and its numbers go out as texts, as in
// "players": "5".
struct QuickMatchSettings {
    QString players = "5";
    QString lobbyType = "0";
    QString mastermind = "*";
    QString scheme = "*";
    QString expansion;
};
// The description gives json::Write the member names, which become the keys of the request, so
// renaming a member changes what the server reads.
BOOST_DESCRIBE_STRUCT(QuickMatchSettings, (), (players, lobbyType, mastermind, scheme, expansion))

struct MatchSettings {
    QString lobbyType, mastermind, scheme;
    List<QString> heroes, villains, henchmen, allies;
    bool specialVillagers = false;
};
BOOST_DESCRIBE_STRUCT(MatchSettings, (),
                      (lobbyType, mastermind, scheme, heroes, villains, henchmen, allies, specialVillagers))

QString QueueRequest(const QString& action, const QString& settings) {
    // Both places are filled by one arg call, so a %1 inside the settings is left as it is. The
    // settings go in without quotation marks because they are already a JSON object.
    return QString(R"({"queue": "true", "%1": "true", "settings": %2})").arg(action, settings);
}

// Players, mastermind and scheme must come as finished JSON, with their own quotation marks where
// needed, because they are inserted bare. The default gives "players": "5", while a caller's 3
// gives "players": 3. The lobby type is quoted by the template.
QString QueueSettings(LobbyType type, const QString& players = R"("5")", const QString& mastermind = R"("*")",
                      const QString& scheme = R"("*")") {
    return QString(R"({"players": %1, "mastermind": %2, "scheme": %3, "lobbyType": %4})")
        .arg(players, mastermind, scheme, QString::number(type));
}

// Writes the parsed number, not the text that came in, so nothing in the choice can break the
// JSON. "07" becomes 7, while "*", an empty text or a number too large for an int becomes "*" with
// its quotation marks.
QString NumberOrRandom(const QString& choice) {
    bool isNumber = false;
    const int number = choice.toInt(&isNumber);
    return isNumber ? QString::number(number) : R"("*")";
}

}  // namespace

void Network::GetGameServer() {
    Login::Reference->UpdateLoginStates(LoginStatesEnum::TryGetGameServer, true);
    Send(R"({"getGameServer": "true"})");
}

void Network::SearchForMatch() {
    SendToGameServer(QueueRequest("join", json::Write(QuickMatchSettings{.expansion = quickMatchExpansionType})));
}

void Network::StopSearch() {
    // Leaving repeats the default settings; what tells this queue from the tournament's is the
    // lobby type.
    SendToGameServer(QueueRequest("leave", QueueSettings(kQuickMatchLobby)));
}

void Network::SearchForTournamentMatch() {
    SendToGameServer(QueueRequest("join", QueueSettings(kGauntletLobby)));
}

void Network::StopTournamentSearch() {
    SendToGameServer(QueueRequest("leave", QueueSettings(kGauntletLobby)));
}

void Network::SearchCustomMatch(const QString& players, const QString& mastermind, const QString& scheme) {
    const QString settings =
        QueueSettings(kQuickMatchLobby, NumberOrRandom(players), NumberOrRandom(mastermind), NumberOrRandom(scheme));
    SendToGameServer(QueueRequest("join", settings));
}

void Network::CreateSoloMatch(const QString& mastermind, const QString& scheme, int lobbyType,
                              const List<QString>& heroes, const List<QString>& villains, const List<QString>& henchmen,
                              const List<QString>& allies, bool useSpecialVillagers) {
    // Filled by position, so the order must match the struct. Two exchanged texts or two exchanged
    // lists would still compile and send the wrong setup.
    const MatchSettings settings{QString::number(lobbyType), mastermind, scheme, heroes, villains, henchmen, allies,
                                 useSpecialVillagers};
    SendToGameServer(R"({"privateMatch": "true", "create": "true", "settings": )" + json::Write(settings) + " }");
    // Private matches are created through here too, so the stored flag is false after either kind.
    // It lives in the preferences and outlasts this run.
    reconnectInfo.SetPrivateMatch(false);
}

void Network::CreatePrivateMatch(const QString& mastermind, const QString& scheme, const List<QString>& heroes,
                                 const List<QString>& villains, const List<QString>& henchmen,
                                 const List<QString>& allies, bool useSpecialVillagers) {
    CreateSoloMatch(mastermind, scheme, kPrivateLobby, heroes, villains, henchmen, allies, useSpecialVillagers);
}

void Network::InviteToPrivateMatch(const QString& name, const QString& lobbyId) {
    // Quote supplies the quotation marks and escapes the name, so the template has none of its own
    // around the two places.
    Send(QString(R"({"invitePrivate": "true", "playerName": %1 , "lobbyId": %2 })")
             .arg(json::Quote(name), json::Quote(lobbyId)));
}

void Network::StartPrivateMatch() {
    SendToGameServer(R"({"privateMatch": "true", "start": "true"})");
}

void Network::StopPrivateMatch() {
    if (OnlineFriends::Reference) OnlineFriends::Reference->ResetUI();
    SendToGameServer(R"({"privateMatch": "true", "close": "true"})");
    reconnectInfo.SetPrivateMatch(false);
    // A lobby id that arrives after this is ignored by JoinPrivateLobby.
    joinPrivateMatch = false;
}

void Network::JoinPrivateMatch(const QString& fromUser) {
    Send(BuildSendData({"joinPrivate", "playerName"}, {"true", fromUser}));
    // The join takes two steps: this one names the inviter to the master server, and the flag lets
    // the next call of JoinPrivateLobby go on to the game server.
    joinPrivateMatch = true;
}

void Network::JoinPrivateLobby(const QString& lobbyId) {
    // Reading the flag also clears it, so a second lobby id, or one nobody asked for, does
    // nothing. An expired invitation uses it up as well.
    if (!std::exchange(joinPrivateMatch, false)) return;
    if (lobbyId.isEmpty()) return MessageWindow::Reference->DisplayMessage("Invite Expired:", "The invitation expired");
    SendToGameServer(BuildSendData({"privateMatch", "join", "lobbyId"}, {"true", "true", lobbyId}));
}

void Network::LeavePrivateMatch() {
    SendToGameServer(R"({"privateMatch": "true", "leave": "true"})");
}

void Network::PrivateMatchSetPlayerOrder(const List<QString>& names) {
    QString order = json::Quote(names[0]);
    // The blanks follow the fixed form of this request: one after the first comma, none after the
    // later ones. Three names give "a", "b","c".
    for (int seat = 1; seat < names.size(); ++seat) order += (seat == 1 ? ", " : ",") + json::Quote(names[seat]);
    // Two, four or five names get a blank before the closing bracket, one or three do not. Two
    // names give ["a", "b" ].
    if (names.size() != 1 && names.size() != 3) order += ' ';
    SendToGameServer(R"({"privateMatch": "true", "setOrder": "true", "playerOrder": [)" + order + "]}");
}

void Network::GetOnlineFriends() {
    ConnectAndStartGame();
    SendToGameServer(R"({"getOnlineFriends": "true"})");
}
