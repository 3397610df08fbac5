#pragma once

#include "standin/match/Fields.h"
#include "standin/match/Match.h"

namespace standin::rules {

struct Table;

/// Steps of the client's own that a "prompt" message can ask for.
constexpr int kShowDrawnCardStep = -11;  ///< Given a villager and no city, it flies to the mastermind.
constexpr int kVillainDeckCountStep = -61;

/// A message with its id, and the flag of the same name that many messages need.
json::object Message(std::string_view id, const json::object& fields = {});

/// The players and spectators of a match. It delivers messages and reckons how long the clients
/// will be busy showing them, because a client applies some messages at once and queues others:
/// a bot that moved before the queue had drained would overtake its own animations.
class Audience {
public:
    Audience(const Table& table, const MatchSetup& setup, const MatchHost& host);

    void Tell(int seat, const json::object& message);
    void TellSpectators(const json::object& message);

    /// Spectators are among the others.
    void TellOthers(int seat, const json::object& message);
    void TellAll(const json::object& message) { TellOthers(-1, message); }

    /// Sends even to a seat whose messages are held.
    void Reply(int seat, const json::object& message) const;

    /// Keeps a seat's messages back while its client loads the board: it would run them in reverse.
    void Hold(int seat);
    void Release(int seat);

    /// Seconds until the slowest client has shown everything.
    double Backlog() const;

    /// The seat has acted, which its client only allows with nothing left to show.
    void CaughtUp(int seat) { clients_[seat].backlog = 0; }
    void AllowFor(double seconds);
    void Tick(double seconds);

private:
    struct Client {
        double backlog = 0;
        double holdSeconds = 0;
        std::vector<json::object> held;
    };

    const Table& table_;
    const MatchHost& host_;
    const bool paced_;
    std::vector<Client> clients_;
};

}  // namespace standin::rules
