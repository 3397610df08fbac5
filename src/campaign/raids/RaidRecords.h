#pragma once

#include "economy/inventory/ItemRecords.h"

struct RaidStatus {
    /// "noRaid", "pending", "live", "pendingRewards" or "raidFinished".
    QString status;
    bool claim = false;
    int time = 0;
    /// A silver reward; empty when the reward is a choice of chests.
    QString reward;
    /// -1 is no place; so is one that cannot be read.
    int raidPosition = -1;
    int raidScore = 0;
    bool victory = false;
};
BOOST_DESCRIBE_STRUCT(RaidStatus, (), (status, claim, time, reward, raidPosition, raidScore, victory))

struct RaidInfo {
    QString goalType;
    int goalAmount = 0, currentAmount = 0;
    QString mastermind, scheme;
    /// The raid's extra rules.
    QString setup;
    int energy = 0;
    List<ShopItemData> chestContents;
    int time = 0;
};
BOOST_DESCRIBE_STRUCT(RaidInfo, (),
                      (goalType, goalAmount, currentAmount, mastermind, scheme, setup, energy, chestContents, time))

struct RaidLeaderboard {
    /// -1 is no rank; so is one that cannot be read, which would otherwise show as 0.
    int rank = -1;
    QString name;
    int xp = 0;
};
BOOST_DESCRIBE_STRUCT(RaidLeaderboard, (), (rank, name, xp))

/// The own placement comes last.
struct RaidInfoArray {
    RaidInfo raidInfo;
    List<RaidLeaderboard> raidLeaderboard;
};
BOOST_DESCRIBE_STRUCT(RaidInfoArray, (), (raidInfo, raidLeaderboard))

/// The chosen chest's item first, then what the two others held.
struct RaidRewards {
    List<ShopItemData> rewards;
};
BOOST_DESCRIBE_STRUCT(RaidRewards, (), (rewards))
