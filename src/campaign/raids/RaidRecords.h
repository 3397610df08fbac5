#pragma once

#include "economy/inventory/ItemRecords.h"

struct RaidStatus {
    /// "noRaid", "pending", "live", "pendingRewards" or "raidFinished".
    QString status;
    bool claim = false;
    int time = 0;
    /// A silver reward; empty when the reward is a choice of chests.
    QString reward;
    int raidPosition = 0, raidScore = 0;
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
    int rank = 0;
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
