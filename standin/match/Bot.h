#pragma once

#include "standin/match/Fields.h"
#include "standin/match/Table.h"

/// How a bot plays. It looks only at what a player in its seat could know. Worths are roughly in
/// recruit points, and 0 is as good as doing nothing.
namespace standin::rules::bot {

/// The next request of the seat on turn.
json::object NextMove(const Table& table);

/// Of having the card in hand.
double Worth(const Card& card);
double WorthOfLosing(const Seat& owner, const Card& card);
double WorthOfBuying(const Table& table, const Seat& buyer, const Card& card);
double WorthOfDefeating(const Table& table, int place);

/// Of what the seat on turn could newly defeat with that much more attack.
double WorthOfAttack(const Table& table, int extra);

/// The chance that a card of the seat's deck costs anything.
double ShareOfCostly(const Seat& seat);

}  // namespace standin::rules::bot
