#pragma once

#include "standin/match/CardLibrary.h"
#include "standin/match/Fields.h"
#include "standin/match/Match.h"

namespace standin::rules {

const CardLibrary& TestLibrary();

/// Players first, then bots, with nothing to wait for.
MatchSetup SetupFor(int players, int bots, std::uint32_t seed = 1);

/// A board built from one seat's messages alone, the way the client builds its own.
struct Mirror {
    void Apply(const json::object& message);

    std::vector<json::object> log;
    QStringList hand, played, city, hq;
    int attack = 0;
    int recruit = 0;
    int tactics = 0;
    int villainDeck = 0;
    bool myTurn = false;
    std::optional<int> prompt;
    int answersLeft = 0;
    int seat = 0;
};

/// A match with a mirror for each seat.
class MatchBench {
public:
    explicit MatchBench(const MatchSetup& setup, MatchHost host = {});

    /// Loads every player's board, which opens the first turn.
    void Begin();

    /// Gives the messages that the request brought its sender.
    std::vector<json::object> Send(int seat, const json::object& request);

    /// The newest message of that id; empty when there was none.
    json::object Last(std::string_view id, int seat = 0) const;
    SeatView Seat(int seat = 0) const { return match.View().seats[seat]; }

    /// Fails the test where a player's mirror differs from the table.
    void ExpectBoardsRight() const;

    std::vector<Mirror> mirrors;
    Match match;
};

}  // namespace standin::rules
