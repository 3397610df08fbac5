#pragma once

#include "match/records/RecordTypes.h"

struct TierRewardData {
    QString reward, tier;
};
BOOST_DESCRIBE_STRUCT(TierRewardData, (), (reward, tier))

/// How a match ended for this player, and what it earned.
struct GameOver {
    bool win = false;
    /// Outweighs `win`.
    bool tie = false;
    QString gameOverReason;
    int winner = 0;
    bool levelUp = false;
    int currXp = 0, level = 0, maxXp = 0, prevXp = 0, silverAmount = 0, lobbyType = 0;
    /// First place first; the points go by the same place. An empty name or -1 is one that could not be read.
    SpaceNames playerPlacement;
    Figures victoryPoints;
    QString reward, silverReward, campaignReward, winBonus;
    List<TierRewardData> tierReward;
    QString campaignLevel;
    int score = 0;
    /// By star.
    Figures starVPs;
    bool playerUsedPowerUp = false;
};
BOOST_DESCRIBE_STRUCT(GameOver, (),
                      (win, tie, gameOverReason, winner, levelUp, currXp, level, maxXp, prevXp, silverAmount, lobbyType,
                       playerPlacement, victoryPoints, reward, silverReward, campaignReward, winBonus, tierReward,
                       campaignLevel, score, starVPs, playerUsedPowerUp))
