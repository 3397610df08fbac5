/*
 * Plain records of a campaign level and of its best player, described to Boost.Describe so that
 * generic code can walk their members by name.
 */
#pragma once

#include "match/records/RecordTypes.h"

struct PlayerWithBestVP {
    QString username;
    int avatar = 0, vp = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerWithBestVP, (), (username, avatar, vp))

/// One campaign level. A hosted match is described to the start transition in the same terms.
struct LevelSetup {
    bool heroLeg = false;
    int stage = 0, world = 0;
    QString heroWorld;
    int level = 0;
    QString mastermind, scheme;
    Names villains, heroes, players, avatars, allies;
    QString reward;
    bool energyToPlay = false;
    int energyRequired = 0, personalBestVp = 0;
    PlayerWithBestVP playerWithBestVP;

    // World 2, level 3 gives "2-3"; stage and heroWorld are left out.
    QString GetLevelString() const { return QString("%1-%2").arg(world).arg(level); }
};
// Code that walks the description sees just the members listed here, so a new field must be added
// to this list too.
BOOST_DESCRIBE_STRUCT(LevelSetup, (),
                      (heroLeg, stage, world, heroWorld, level, mastermind, scheme, villains, heroes, players, avatars,
                       allies, reward, energyToPlay, energyRequired, personalBestVp, playerWithBestVP))
