#pragma once

#include "standin/match/Fields.h"
#include "standin/match/Table.h"

/// The table in the words of the wire: groups of fields that messages are put together from.
namespace standin::rules::records {

/// In place of a seat.
constexpr int kSpectator = -1;

json::object VillagerNames(const Table& table);
json::object City(const Table& table);
json::object Counts(const Table& table);
json::object Points(const Seat& seat);
json::array VictoryPoints(const Table& table);
json::array AllyCounts(const Table& table);
json::array Portals(const Table& table);
json::array DestroyedSpaces(const Table& table);

/// What the seat on turn can afford.
json::object Glows(const Table& table);

/// Strengths that differ from the printed ones.
json::object Adjustments(const Table& table);
json::object EvilWins(const Table& table);

/// The whole match as one seat sees it.
json::object Snapshot(const Table& table, const MatchSetup& setup, int seat, double turnSeconds);

json::object Piles(const Table& table, int seat);
json::object ScoreSheet(const Table& table, int seat);
json::object Stats(const Table& table, double seconds);
json::object GameOver(const MatchOutcome& outcome, const MatchSetup& setup);

}  // namespace standin::rules::records
