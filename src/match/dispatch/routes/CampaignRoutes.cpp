// The campaign's maps and levels, and energy.

#include "campaign/energy/EnergyManager.h"
#include "campaign/leaderboard/CampaignLeaderboard.h"
#include "campaign/levels/CampaignManager.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "campaign/raids/RaidManager.h"
#include "campaign/raids/UpdateUI_Raids.h"
#include "campaign/rewards/LootManager.h"
#include "campaign/rewards/UpdateUI_Prestige.h"
#include "match/dispatch/Routes.h"

namespace {

// No code names this table again and its namespace keeps it local, so constructing it during
// static initialization is what puts the routes into effect. A row pairs a message key with a gate
// and a handler. The keys, recievedLoot among them, are text to be matched, so their spelling must
// stay. levelSetup and heroLevelSetup share SetLevelSetup, and a change to that method affects
// both. Each row has Gate::None, so these handlers cannot count on a loaded match.
const Routes kRoutes{
    {"campaignSetup", Gate::None, To<&CampaignManager::SetCampaignMap>},
    {"levelSetup", Gate::None, To<&CampaignManager::SetLevelSetup>},
    {"heroLevelSetup", Gate::None, To<&CampaignManager::SetLevelSetup>},
    {"nodeSetup", Gate::None, To<&UpdateUI_Campaign::SetLevelAvatars>},
    {"campaignLeaderboard", Gate::None, To<&CampaignLeaderboard::SetCampaignLeaderboard>},
    {"energyStatus", Gate::None, To<&EnergyManager::UpdateEnergyStatus>},
    {"refillPrice", Gate::None, To<&EnergyManager::SetRefillPrice>},
    {"energyPrice", Gate::None, To<&EnergyManager::SetEnergyPrice>},
    {"specificEnergy", Gate::None, To<&EnergyManager::ChoiceToBuyEnergyAndPlayLevel>},
    {"purchasedProRatedEnergy", Gate::None, To<&EnergyManager::ServerConfirmationToStartLevel>},
    {"prestigeLevelUp", Gate::None, To<&UpdateUI_Prestige::SetUpgraded>},
    {"recievedLoot", Gate::None, To<&LootManager::ReceiveLoot>},
    {"raidStatus", Gate::None, To<&RaidManager::SetRaidStatus>},
    {"raidInfo", Gate::None, To<&RaidManager::SetRaidInfo>},
    {"raidReward", Gate::None, To<&UpdateUI_Raids::DisplayRaidRewards>},
};

}  // namespace
