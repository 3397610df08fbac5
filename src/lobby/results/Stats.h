#pragma once

#include "match/records/RecordTypes.h"

/// The statistics of a finished match. The lists are by seat.
struct Stats {
    /// In milliseconds.
    float matchTime = 0;
    int totalTurns = 0, vDeckCount = 0, hDeckCount = 0, tacticsKilled = 0, schemeCount = 0, schemeTotal = 0,
        strikeCount = 0, strikeTotal = 0, escapedCount = 0;
    /// One entry for each player, by the place of the player's name in the match; -1 is one that could not be read.
    Figures victoryPoints, seatNumber, pDeckCounts, mostCardsDrawn, totalCombosPlayed, mostCardsPlayed, mostMadeAttack,
        mostMadeRecruit, tacticsDefeated, heroesRecruited, villainsDefeated, villagersRescued, cardsKoed, woundsInDeck,
        woundsHealed, totalAttackPlayed, totalRecruitPlayed, totalAttackUsed, totalRecruitUsed;
};
BOOST_DESCRIBE_STRUCT(Stats, (),
                      (matchTime, totalTurns, vDeckCount, hDeckCount, tacticsKilled, schemeCount, schemeTotal,
                       strikeCount, strikeTotal, escapedCount, victoryPoints, seatNumber, pDeckCounts, mostCardsDrawn,
                       totalCombosPlayed, mostCardsPlayed, mostMadeAttack, mostMadeRecruit, tacticsDefeated,
                       heroesRecruited, villainsDefeated, villagersRescued, cardsKoed, woundsInDeck, woundsHealed,
                       totalAttackPlayed, totalRecruitPlayed, totalAttackUsed, totalRecruitUsed))
