/*
 * Delivers a match's messages and keeps, for each seat, an estimate of how many seconds of showing
 * its client still has ahead. Telling a seat adds to its estimate, Tick drains it, and Backlog
 * gives the pace to wait for. A held seat collects its messages in order until Release is called
 * or the hold runs out in Tick. Spectators share one extra entry at the end of the list of
 * clients.
 */
#include "standin/match/Audience.h"

#include "standin/match/Table.h"

namespace standin::rules {

namespace {

constexpr double kLongestHoldSeconds = 10;

/// Roughly how long a client at normal speed takes to show a message.
double ShowSeconds(const json::object& message) {
    static const std::map<std::string, double> seconds{
        {"addBystanderToVillain", 4},
        {"addTacticToMastermind", 4},
        {"addToDiscard", 2.75},
        {"addToVictory", 3},
        {"attackResponse", 2.5},
        {"captureHostage", 0.5},
        {"discardHand", 1.5},
        {"feast", 5},
        {"masterstrike", 2},
        {"newHand", 3.5},
        {"portal", 2},
        {"prompt", 2},
        {"recruitResponse", 2.25},
        {"schemeTwist", 4},
        {"shuffleDeck", 1.25},
        {"updateScore", 1.5},
        {"villainEscape", 2},
    };
    const std::string id = TextOf(message, "messageId");
    // Has to precede the table lookup, which would charge 2 seconds for this "prompt" message.
    if (NumberOf(message, "prompt") == kVillainDeckCountStep) return 0;
    if (id == "updateCity") return message.contains("city") ? 0.5 : 0;
    if (const std::string drawn = TextOf(message, "villainDraw"); !drawn.empty()) {
        return drawn == "Scheme Twist" || drawn == "Master Strike" ? 0 : 3.5;
    }
    const auto found = seconds.find(id);
    return found == seconds.end() ? 0 : found->second;
}

}  // namespace

json::object Message(std::string_view id, const json::object& fields) {
    // The id appears twice: Message("portal") starts as messageId "portal" plus a field portal set
    // to true.
    json::object message{{"messageId", id}, {id, true}};
    Merge(message, fields);
    return message;
}

Audience::Audience(const Table& table, const MatchSetup& setup, const MatchHost& host)
    : table_(table), host_(host), paced_(setup.botPauseSeconds > 0), clients_(table.seats.size() + 1) {}

void Audience::Tell(int seat, const json::object& message) {
    if (table_.seats[seat].bot) return;
    Client& client = clients_[seat];
    // Held messages count too, since the client must still show them after the release.
    client.backlog += ShowSeconds(message);
    if (client.holdSeconds > 0) {
        client.held.push_back(message);
    } else {
        Reply(seat, message);
    }
}

void Audience::TellSpectators(const json::object& message) {
    clients_.back().backlog += ShowSeconds(message);
    if (host_.toSpectators) host_.toSpectators(message);
}

void Audience::TellOthers(int seat, const json::object& message) {
    // TellAll passes -1, which equals no seat, so nobody is left out.
    for (int other = 0; other < Size(table_.seats); ++other) {
        if (other != seat) Tell(other, message);
    }
    TellSpectators(message);
}

void Audience::Reply(int seat, const json::object& message) const {
    if (!table_.seats[seat].bot) host_.toSeat(seat, message);
}

void Audience::Hold(int seat) {
    clients_[seat] = {.backlog = 0, .holdSeconds = kLongestHoldSeconds, .held = {}};
}

void Audience::Release(int seat) {
    clients_[seat].holdSeconds = 0;
    // The list is moved out before sending, so the seat ends with nothing held and no message goes
    // out twice.
    for (const json::object& message : std::exchange(clients_[seat].held, {})) Reply(seat, message);
}

double Audience::Backlog() const {
    // Spectators set the pace only where no player does: nobody should wait for them.
    double players = -1;
    for (int seat = 0; seat < Size(table_.seats); ++seat) {
        // A hold adds its remaining time: 3 seconds of backlog and 6 of hold make 9. Bots are
        // skipped, though AllowFor adds to their entries as well.
        if (!table_.seats[seat].bot) players = std::max(players, clients_[seat].backlog + clients_[seat].holdSeconds);
    }
    // A value still at -1 means that all seats are bots, and then the spectators' entry counts.
    return !paced_ ? 0 : players < 0 ? clients_.back().backlog : players;
}

void Audience::AllowFor(double seconds) {
    for (Client& client : clients_) client.backlog += seconds;
}

void Audience::Tick(double seconds) {
    for (Client& client : clients_) client.backlog = std::max(0.0, client.backlog - seconds);
    for (int seat = 0; seat < Size(table_.seats); ++seat) {
        double& hold = clients_[seat].holdSeconds;
        // Only a running hold is counted down, so its expiry releases the seat once.
        if (hold > 0 && (hold -= seconds) <= 0) Release(seat);
    }
}

}  // namespace standin::rules
