#pragma once

#include <optional>

#include "campaign/levels/LevelSetup.h"
#include "engine/json/MarkedSlots.h"
#include "lobby/score/StarInfo.h"

/// A list whose index is a level, in panel order or a hero leg's level - 1: an entry that cannot be read keeps its
/// level's place, marked `unread`, so that the levels after it keep their own.
template <class T>
using LevelSlots = json::MarkedSlots<T>;

/// A finished level, or with `lv` 0 a world that has been reached without one.
struct World {
    int mm = 0, lv = 0;
    /// -1: the best was reached with power-ups.
    int vp = 0;
    /// Not on the wire: the entry could not be read (see LevelSlots).
    bool unread = false;
};
BOOST_DESCRIBE_STRUCT(World, (), (mm, lv, vp))

/// The best player of a level.
struct Leader {
    QString name;
    int avatar = 0;
    /// -1: nobody has a best.
    int vp = 0;
    /// Not on the wire: the entry could not be read (see LevelSlots).
    bool unread = false;
};
BOOST_DESCRIBE_STRUCT(Leader, (), (name, avatar, vp))

struct StageData {
    QString name, progress;
};
BOOST_DESCRIBE_STRUCT(StageData, (), (name, progress))

struct HeroStarVP {
    int starCount = 0;
    /// By star; -1 is a threshold that could not be read.
    Figures Vp;
    int myHighestVp = 0;
    /// Not on the wire: the entry could not be read (see MarkedSlots).
    bool unread = false;
};
BOOST_DESCRIBE_STRUCT(HeroStarVP, (), (starCount, Vp, myHighestVp))

/// A short campaign of three levels bound to one hero, named by the hero's display name.
struct HeroLeg {
    QString name;
    int owned = 0;
    /// Lower levels are completed, higher ones locked.
    int currentLevel = 0;
    /// Level n at index n - 1.
    std::optional<LevelSlots<HeroStarVP>> starVPs;
    /// Level n at index n - 1; an entry that could not be read is an empty leader.
    json::Slots<Leader> globalHighestVp;
};
BOOST_DESCRIBE_STRUCT(HeroLeg, (), (name, owned, currentLevel, starVPs, globalHighestVp))

/// The map of one stage. Per-level lists run in panel order: world × 6 + level − 7.
struct CampaignSetup {
    int stage = 0;
    LevelSlots<World> world;
    LevelSlots<Leader> leaderVp;
    int highestWorld = 0, highestLevel = 0;
    int lootAvailable = 0;
    LevelSlots<StarInfo> starInfo;
    QString rank, tier;
    /// The lowest score of each tier, by tier; -1 is one that could not be read.
    Figures threshold;
    /// By tier; an empty text is a reward that could not be read.
    SpaceNames tierReward;
    /// The number of mastermind worlds of this stage; the stage boss is the world after them.
    int highestServerLevel = 0;
    List<HeroLeg> campaignHeroes;
    List<StageData> stageData;
};
BOOST_DESCRIBE_STRUCT(CampaignSetup, (),
                      (stage, world, leaderVp, highestWorld, highestLevel, lootAvailable, starInfo, rank, tier,
                       threshold, tierReward, highestServerLevel, campaignHeroes, stageData))

/// The mastermind of each stage-boss level, in node order; an empty name is one that could not be read.
struct NodeSetup {
    json::OnlyTexts<SpaceNames> levelMasterminds;
};
BOOST_DESCRIBE_STRUCT(NodeSetup, (), (levelMasterminds))

// Requests to the game server.

struct GetCampaignSetupData {
    bool campaign = true, setup = true;
    /// Empty asks for the stage as the player left it.
    QString level;
    int stage = 1;
};
BOOST_DESCRIBE_STRUCT(GetCampaignSetupData, (), (campaign, setup, level, stage))

struct GetLevelSetupData {
    bool campaign = true, levelSetup = true;
    QString level;
};
BOOST_DESCRIBE_STRUCT(GetLevelSetupData, (), (campaign, levelSetup, level))

struct GetNodeSetupData {
    bool campaign = true, nodeSetup = true;
    QString node;
};
BOOST_DESCRIBE_STRUCT(GetNodeSetupData, (), (campaign, nodeSetup, node))

struct GetHeroLevelSetupData {
    bool campaign = true, heroLevelSetup = true;
    QString level;
};
BOOST_DESCRIBE_STRUCT(GetHeroLevelSetupData, (), (campaign, heroLevelSetup, level))

/// Flags as texts: the game server reads this one as it reads every private-match request.
struct StartLevelData {
    QString privateMatch = "true", create = "true";
    QString levelSetup;
    QString level;
};
BOOST_DESCRIBE_STRUCT(StartLevelData, (), (privateMatch, create, levelSetup, level))
