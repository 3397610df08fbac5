/*
 * Gathers players into parties by their wishes and hands each party to Matches when its start time
 * comes. Join finds or opens a party, and each newcomer may narrow what the party wants. Tick
 * removes the parties that are due and starts them, with bots in the seats left over. Whoever
 * signs out or turns to something else is dropped through OnWithdrawn.
 */
#include "standin/lobby/Queues.h"

#include "standin/Server.h"
#include "standin/lobby/Matches.h"
#include "standin/lobby/Scenarios.h"
#include "standin/progress/Energy.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

constexpr int kGauntletSeats = 3;
constexpr int kFewestSeats = 2;
/// A full party still gets a moment to see that it is.
constexpr int kFullPartySeconds = 2;

// An open wish agrees with anything: empty and 3 agree, 3 and 3 agree, 3 and 4 do not.
bool Agree(const std::optional<int>& one, const std::optional<int>& other) {
    return !one || !other || one == other;
}

}  // namespace

bool Queues::Wishes::AgreeWith(const Wishes& other) const {
    return gauntlet == other.gauntlet && expansion == other.expansion && Agree(seats, other.seats) &&
           Agree(mastermind, other.mastermind) && Agree(scheme, other.scheme);
}

// Fills only what is still open, so check AgreeWith first; a conflicting value would be passed
// over silently. Once a party has adopted scheme 4, a later player who wants scheme 5 no longer
// fits.
void Queues::Wishes::Adopt(const Wishes& other) {
    if (!seats) seats = other.seats;
    if (!mastermind) mastermind = other.mastermind;
    if (!scheme) scheme = other.scheme;
}

std::vector<Route> Queues::Routes() const {
    return {
        {Link::Game, "queue join", &Queues::Join},
        {Link::Game, "queue leave", &Queues::Leave},
    };
}

void Queues::Join(const Request& request) {
    const json::object& settings = Child(request.body, "settings");
    Wishes wishes{Number(settings, "lobbyType") == int(LobbyType::Gauntlet),
                  settings.contains("expansion") ? Text(settings, "expansion") : "core",
                  ChosenNumber(settings, "players"), ChosenNumber(settings, "mastermind"),
                  ChosenNumber(settings, "scheme")};
    // A wish for 1 seat becomes 2, and one for 9 becomes 5.
    if (wishes.seats) wishes.seats = std::clamp(*wishes.seats, kFewestSeats, Matches::kSeats);
    if (wishes.gauntlet) {
        // Only checked here, before the player is withdrawn from anything; Matches::Start takes
        // the energy.
        if (!server_.Get<Energy>().CanAfford(request.account, Energy::kGauntletCost))
            return request.Refuse("Insufficient energy");
        wishes.seats = kGauntletSeats;
    }
    // Has to precede the search: it can erase a party from parties_, which would leave a found
    // iterator dangling, and it keeps a player from being counted twice.
    server_.Tell(&Topic::OnWithdrawn, request.account);

    auto party = std::ranges::find_if(parties_, [&](const Party& party) {
        // The party's size counts first, then the newcomer's, then kSeats. Three players without a
        // set size do not take in one who wants 3 seats, as 3 < 3 fails.
        const int seats = party.wishes.seats.value_or(wishes.seats.value_or(Matches::kSeats));
        return party.wishes.AgreeWith(wishes) && party.players.size() < seats;
    });
    if (party == parties_.end())
        party = parties_.insert(party, {wishes, {}, server_.Now() + qint64(server_.options.queueSeconds)});
    party->wishes.Adopt(wishes);
    party->players.append(&request.account);
    if (party->players.size() == party->wishes.seats.value_or(Matches::kSeats))
        party->startTime = std::min(party->startTime, server_.Now() + kFullPartySeconds);
    Announce(*party);
}

void Queues::OnSignedOut(Account& account, Link link) {
    if (link == Link::Game) OnWithdrawn(account);
}

void Queues::OnWithdrawn(Account& account) {
    // Those who remain are told the new count. The start time stays, even if a full party had
    // brought it forward.
    for (Party& party : parties_)
        if (party.players.removeOne(&account)) Announce(party);
    parties_.remove_if([](const Party& party) { return party.players.isEmpty(); });
}

void Queues::OnMatchPlayed(const MatchPlayed& played, json::object& gameOver) {
    // The gauntlet has one winner.
    if (played.setup.lobbyType != LobbyType::Gauntlet || played.outcome.verdict != Verdict::Win) return;
    // Place 0 is the winner and keeps the win; the other seats get theirs turned into a loss.
    if (played.outcome.seats.at(played.seat).place == 0) return;
    gameOver["win"] = false;
    gameOver["gameOverReason"] = "A rival gained more victory points.";
}

void Queues::Announce(const Party& party) {
    const json::object message =
        Message("queueSuccess", {{"queueSuccess", true},
                                 {"lobbyType", int(party.wishes.gauntlet ? LobbyType::Gauntlet : LobbyType::Quick)},
                                 {"playersInLobby", party.players.size()},
                                 {"matchStartTime", party.startTime}});
    for (const Account* player : party.players) server_.Send(*player, Link::Game, message);
}

void Queues::Tick(double) {
    // Due parties are copied out first, because Start leads through Matches::Start to OnWithdrawn,
    // which edits parties_ and must not do so in the middle of remove_if.
    std::vector<Party> due;
    parties_.remove_if([&](const Party& party) {
        if (party.startTime > server_.Now()) return false;
        due.push_back(party);
        return true;
    });
    for (const Party& party : due) Start(party);
}

void Queues::Start(const Party& party) {
    const Wishes& wishes = party.wishes;
    MatchSetup setup;
    setup.lobbyType = wishes.gauntlet ? LobbyType::Gauntlet : LobbyType::Quick;
    setup.gameType = wishes.gauntlet ? "Gauntlet" : "Co-Op";
    setup.energy = wishes.gauntlet ? Energy::kGauntletCost : 0;
    setup.powerUps = !wishes.gauntlet;
    setup.mastermind = wishes.mastermind;
    setup.scheme = wishes.scheme;

    QList<Account*> seats = party.players;
    // The added nulls become bots. One player without a set size gets 2 seats and so one bot; two
    // players who want 4 get two bots.
    seats.resize(wishes.seats.value_or(std::max<int>(seats.size(), kFewestSeats)), nullptr);
    server_.Get<Matches>().Start(setup, seats, wishes.expansion);
}

}  // namespace standin
