#pragma once

#include "standin/match/Game.h"

namespace standin::rules {

/// A request on its way to being granted or refused.
struct Request {
    Game& game;
    int seat;
    json::object fields;

    /// Why the seat can do nothing at all just now; empty when it is free to move.
    std::string barred;

    /// -1 when it is missing.
    int Number(std::string_view key) const { return NumberOf(fields, key).value_or(-1); }

    /// For requests whose answer has no place for a reason.
    void Refuse(const std::string& reason) const { game.audience.Tell(seat, Message("canKO", {{"reason", reason}})); }
};

/// Checks a move. It either sends the refusal and gives nothing, or gives the script that plays it.
using MoveHandler = std::optional<Script> (*)(const Request&);

/// Null when the request is no move of the seat on turn.
MoveHandler FindMove(const json::object& request);

/// The developer tools' requests.
std::optional<Script> Cheat(const Request& request);

}  // namespace standin::rules
