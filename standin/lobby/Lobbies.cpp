/*
 * Runs the lobbies in which players gather before a match: solo ones, private ones for invited
 * friends, and tables that are joined by code. A lobby is opened by Create or CreateTable, its
 * seats change through Join, SetOrder and Leave, and Start turns it into a match. In the list of
 * seats a null stands for a bot. Open and Join withdraw the player from elsewhere first, so an
 * account sits in one lobby at a time, and the searches by account rely on that.
 */
#include "standin/lobby/Lobbies.h"

#include "standin/Server.h"
#include "standin/economy/Expansions.h"
#include "standin/lobby/Matches.h"
#include "standin/lobby/Scenarios.h"
#include "standin/progress/Energy.h"
#include "standin/session/Cheats.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

const QString kBot = "bot";
/// Typed in place of a table code, it opens the panel for running tables. No code can spell it.
const QString kHostCode = "HOST";
// Sent to the client for a mastermind or scheme that was not chosen. It is also what a character
// without a mastermind number reads as.
constexpr int kRandomChoice = -1;

/// The first of the chosen characters that the host has yet to buy; empty when there is none.
QString NotOwned(const Account& host, const MatchSetup& setup) {
    QStringList chosen = setup.heroes + setup.allies;
    for (const json::value& entry : CatalogueFile().at("characters").as_array()) {
        // A mastermind that was not chosen is an empty optional and equals no number, so a random
        // choice adds no name. A chosen one is put in front and is therefore reported before a
        // locked hero or ally.
        if (Number(entry.as_object(), "mmServerValue", kRandomChoice) == setup.mastermind)
            chosen.prepend(Text(entry.as_object(), "name"));
    }
    const auto found = std::ranges::find_if(chosen, [&](const QString& name) { return !Expansions::Owns(host, name); });
    return found == chosen.end() ? QString() : *found;
}

}  // namespace

// Leave and close share one method, which finds out by itself whether the player is the host.
std::vector<Route> Lobbies::Routes() const {
    return {
        {Link::Game, "privateMatch create", &Lobbies::Create},
        {Link::Game, "privateMatch create levelSetup=tournament", &Lobbies::CreateTable},
        {Link::Game, "privateMatch tournament", &Lobbies::LookUpTable},
        {Link::Master, "invitePrivate", &Lobbies::Invite},
        {Link::Game, "privateMatch join", &Lobbies::Join},
        {Link::Game, "privateMatch setOrder", &Lobbies::SetOrder},
        {Link::Game, "privateMatch leave", &Lobbies::Leave},
        {Link::Game, "privateMatch close", &Lobbies::Leave},
        {Link::Game, "privateMatch start", &Lobbies::Start},
    };
}

void Lobbies::Create(const Request& request) {
    const json::object& settings = Child(request.body, "settings");
    // A level of the level editor starts at once: nobody else takes a seat at it.
    if (Flag(settings, "levelEditor")) return server_.Get<Cheats>().PlayLevel(request, settings);
    MatchSetup setup;
    setup.lobbyType = LobbyType(Number(settings, "lobbyType"));
    setup.mastermind = ChosenNumber(settings, "mastermind");
    setup.scheme = ChosenNumber(settings, "scheme");
    setup.heroes = Texts(settings, "heroes");
    setup.villains = Texts(settings, "villains");
    setup.henchmen = Texts(settings, "henchmen");
    setup.allies = Texts(settings, "allies");
    setup.specialVillagers = Flag(settings, "specialVillagers");
    // Checked before the kind of match is looked at and before anything opens, so a locked choice
    // leaves the player's present lobby as it was.
    if (const QString locked = NotOwned(request.account, setup); !locked.isEmpty())
        return request.Explain("Locked", "Unlock " + locked + " first, or choose another.");

    if (setup.lobbyType == LobbyType::Solo || setup.lobbyType == LobbyType::AdvancedSolo)
        return OpenSolo(request, setup);
    if (setup.lobbyType != LobbyType::Private)
        return request.Explain("Error:", "This server does not offer that kind of match.");
    setup.gameType = "Vs.Friends";
    setup.powerUps = true;
    Open(request, Kind::Friends, setup);
}

void Lobbies::OpenSolo(const Request& request, const MatchSetup& setup) {
    Open(request, Kind::Solo, setup);
}

// The setup is left to DrawScenario rather than read from the request, so there are no choices of
// the host to check with NotOwned.
void Lobbies::CreateTable(const Request& request) {
    MatchSetup setup;
    setup.lobbyType = LobbyType::Private;
    setup.gameType = "tournament";
    DrawScenario(server_, setup);
    Open(request, Kind::Table, setup);
}

void Lobbies::Open(const Request& request, Kind kind, const MatchSetup& setup) {
    // This must come before the new lobby is added: afterwards, OnWithdrawn would find the host in
    // it and close it at once.
    server_.Tell(&Topic::OnWithdrawn, request.account);
    const Lobby& lobby = lobbies_.emplace_back(Lobby{kind, NewId(), setup, &request.account, {&request.account}, {}});
    request.Reply(
        Message("privateLobbyCreated",
                {{"lobbyId", lobby.id}, {"tournament", kind == Kind::Table}, {"round", Text(request.body, "round")}}));
    SendSettings(lobby, request);
    AnnounceSeats(lobby);
}

void Lobbies::LookUpTable(const Request& request) {
    const QString code = Text(request.body, "lobbyId").trimmed().toUpper();
    const Lobby* lobby = WithId(code);
    QString error;
    // A lobby of another kind gets the same answer as an unknown code. HOST matches no lobby, so
    // it passes both checks with an empty error and sets dev.
    if (code != kHostCode && (!lobby || lobby->kind != Kind::Table)) {
        error = "No table has that code. Ask its host for the code, or enter HOST to run a table of your own.";
    } else if (lobby && lobby->seats.size() == Matches::kSeats) {
        error = "That table is full.";
    }
    request.Reply(Message("tournament", {{"dev", code == kHostCode}, {"error", error}}));
}

void Lobbies::Invite(const Request& request) {
    Lobby* lobby = HostedBy(request.account);
    const Account* guest = server_.accounts.Find(Text(request.body, "playerName"));
    if (!lobby || lobby->kind != Kind::Friends) return request.Explain("Error:", "You have no lobby to invite to.");
    // Unknown, not a friend and offline all get the same refusal.
    if (!guest || !request.account.friends.contains(guest->Name()) || !server_.IsOnline(*guest))
        return request.Refuse("Player not found");

    // Join looks in this list. A repeated invitation is sent again but recorded once.
    if (!lobby->invited.contains(guest)) lobby->invited.append(guest);
    const json::object invitation = Object({{"from", request.account.Name()}, {"lobbyId", lobby->id}});
    server_.Send(*guest, Link::Master, Message("privateMatchInvite", {{"privateMatchInvite", invitation}}));
}

// A player who already has a seat here just gets the settings and seats again. A table takes
// whoever has the code, while other lobbies need an invitation; solo lobbies never have one, as
// Invite works for friends' lobbies only.
void Lobbies::Join(const Request& request) {
    Lobby* lobby = WithId(Text(request.body, "lobbyId").trimmed().toUpper());
    if (!lobby) return request.Reply(Message("privateInviteExpired"));

    if (!lobby->seats.contains(&request.account)) {
        const bool welcome = lobby->kind == Kind::Table || lobby->invited.contains(&request.account);
        const bool full = lobby->seats.size() == Matches::kSeats;
        // A full lobby still has room if a bot sits in it. This is settled before the player
        // leaves anything, so a refused player keeps the old lobby.
        if (!welcome || (full && !lobby->seats.contains(nullptr)))
            return request.Refuse("Unable to join private match");

        // Comes before the general withdrawal because it tells a host's client that the old lobby
        // is closed, and after the withdrawal the player would no longer be found as its host.
        Leave(request);
        server_.Tell(&Topic::OnWithdrawn, request.account);
        // The last bot makes way and the newcomer goes to the end: host, bot, guest, bot becomes
        // host, bot, guest, newcomer.
        if (full) lobby->seats.removeAt(lobby->seats.lastIndexOf(nullptr));
        lobby->seats.append(&request.account);
    }
    SendSettings(*lobby, request);
    AnnounceSeats(*lobby);
}

void Lobbies::SetOrder(const Request& request) {
    Lobby* lobby = HostedBy(request.account);
    if (!lobby) return;

    // The host arranges the bots and the order, but can neither bring people in nor put them out.
    QList<Account*> unplaced = lobby->seats;
    unplaced.removeAll(nullptr);
    QList<Account*> order;
    for (const QString& name : Texts(request.body, "playerOrder")) {
        Account* player = server_.accounts.Find(name);
        // Removing each placed player from unplaced means that a name given twice counts once, and
        // that strangers and unknown names are dropped.
        if (name == kBot || unplaced.removeOne(player)) order.append(player);
    }
    // The order is taken only if everybody is in it and it fits. With A and B seated, "B, bot, A"
    // is accepted, while "A" alone leaves the seats as they were. The host thus cannot lose a seat
    // either, which HostedBy depends on.
    if (unplaced.isEmpty() && order.size() <= Matches::kSeats) lobby->seats = order;
    // The client of a solo lobby asks for the start again on every update.
    if (lobby->kind != Kind::Solo) AnnounceSeats(*lobby);
}

void Lobbies::Leave(const Request& request) {
    // A client takes itself for a host until it hears this.
    if (HostedBy(request.account)) request.Reply(Message("privateLobbyClosed"));
    // Must follow the reply, since it removes a host's lobby and HostedBy would then find nothing.
    OnWithdrawn(request.account);
}

void Lobbies::OnSignedOut(Account& account, Link link) {
    // Seats hang on the game link; losing the other one does not cost the player a seat.
    if (link == Link::Game) OnWithdrawn(account);
}

// A guest's seat is simply dropped and the others are told. When the host goes, the lobby goes
// too. The player is taken out of the seats first and so gets neither message.
void Lobbies::OnWithdrawn(Account& account) {
    Lobby* lobby = Holding(account);
    if (!lobby) return;
    lobby->seats.removeOne(&account);
    if (lobby->host != &account) return AnnounceSeats(*lobby);

    for (const Account* guest : lobby->seats)
        if (guest) server_.Send(*guest, Link::Game, Message("privateLobbyClosed"));
    lobbies_.remove_if([lobby](const Lobby& other) { return &other == lobby; });
}

void Lobbies::Start(const Request& request) {
    const Lobby* hosted = HostedBy(request.account);
    if (!hosted) return;
    if (!server_.Get<Energy>().CanAfford(request.account, hosted->setup.energy))
        return request.Refuse("Insufficient energy");

    // Removing the lobby leaves hosted pointing at nothing, so the match is started from a copy.
    // The guests are not told that the lobby closed, as they are going into the match.
    const Lobby lobby = *hosted;
    lobbies_.remove_if([hosted](const Lobby& other) { return &other == hosted; });
    server_.Get<Matches>().Start(lobby.setup, lobby.seats);
}

void Lobbies::SendSettings(const Lobby& lobby, const Request& request) {
    const json::object settings = Object({{"mastermind", lobby.setup.mastermind.value_or(kRandomChoice)},
                                          {"scheme", lobby.setup.scheme.value_or(kRandomChoice)},
                                          {"tournament", lobby.kind == Kind::Table}});
    request.Reply(Message("privateMatchSettings", {{"privateMatchSettings", settings}}));
}

// The two lists run in parallel, one entry to a seat. Avatars are sent as text because a bot's
// entry is a word.
void Lobbies::AnnounceSeats(const Lobby& lobby) {
    QStringList players, avatars;
    for (const Account* player : lobby.seats) {
        players.append(player ? player->Name() : kBot);
        avatars.append(player ? QString::number(player->profile.avatar) : kBot);
    }
    const json::object message =
        Message("privateMatchUpdate", {{"privateMatchUpdate", Object({{"players", players}, {"avatars", avatars}})}});
    for (const Account* player : lobby.seats)
        if (player) server_.Send(*player, Link::Game, message);
}

// Compares exactly, so codes typed by people are trimmed and put in capitals by the callers.
Lobbies::Lobby* Lobbies::WithId(const QString& id) {
    const auto found = std::ranges::find(lobbies_, id, &Lobby::id);
    return found == lobbies_.end() ? nullptr : &*found;
}

Lobbies::Lobby* Lobbies::Holding(const Account& account) {
    for (Lobby& lobby : lobbies_)
        if (lobby.seats.contains(&account)) return &lobby;
    return nullptr;
}

Lobbies::Lobby* Lobbies::HostedBy(const Account& account) {
    Lobby* lobby = Holding(account);
    return lobby && lobby->host == &account ? lobby : nullptr;
}

QString Lobbies::NewId() {
    // Read out and typed by people, so it has no vowels to form words and no letters that look like digits.
    static const QString kLetters = "CDFGHJKMNPRTVWX";
    constexpr int kLength = 5;
    QString id;
    while (id.size() < kLength) id += kLetters[server_.Roll(kLetters.size())];
    // Five of 15 letters give 759375 codes. One that is in use by an open lobby is drawn again.
    return WithId(id) ? NewId() : id;
}

}  // namespace standin
