#include "campaign/raids/RaidManager.h"

#include "campaign/raids/UpdateUI_Raids.h"
#include "economy/chests/ChestContents.h"
#include "engine/core/Scenes.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "match/scene/GameScene.h"
#include "net/connection/Network.h"

using namespace Strings;

namespace {

struct ViewRaidSend {
    int raids = 1;
    QString status = "raidInfo";
};
BOOST_DESCRIBE_STRUCT(ViewRaidSend, (), (raids, status))

struct ClaimRewardSend {
    bool inventory = true;
    QString status = "claimReward";
};
BOOST_DESCRIBE_STRUCT(ClaimRewardSend, (), (inventory, status))

struct CreateRaidSend {
    int privateMatch = 1, create = 1;
    QString levelSetup = "raid";
};
BOOST_DESCRIBE_STRUCT(CreateRaidSend, (), (privateMatch, create, levelSetup))

struct StartRaidSend {
    int privateMatch = 1, start = 1;
};
BOOST_DESCRIBE_STRUCT(StartRaidSend, (), (privateMatch, start))

}  // namespace

void RaidManager::GetRaidStatus() {
    Network::Reference->SendToGameServer(json::Write(ViewRaidSend()));
}

void RaidManager::GetReward() {
    Network::Reference->Send(json::Write(ClaimRewardSend()));
}

void RaidManager::SetRaidStatus(const RaidStatus& status) {
    UpdateUI_Raids& screen = *UpdateUI_Raids::Reference;
    screen.SetRaidStatus(status.status, status.victory);
    reward = status.reward;
    currentState = status.status;
    screen.SetClaimReward(status.claim, status.reward);
    screen.SetTime(status.time);
    screen.SetPlayerPlacement(status.raidScore, status.raidPosition);
    if (!Scenes::IsLoaded(GameScene::kMatchScene))
        updateRaidStatus = status.status != "noRaid" && status.status != "raidFinished";
    InvokeOnReceivedRaidStatus();
    if (status.status == "live" || status.status == "raidFinished") return;
    if (Menu::Reference->GetCurrentMenuState() != menu_Raids) return;
    Menu::Reference->OpenMenu(menu_Play);
    Menu::Reference->CloseModals();
}

void RaidManager::SetRaidInfo(const RaidInfoArray& info) {
    const RaidInfo& raid = info.raidInfo;
    energyNeeded = raid.energy;
    additionalSetupInfo = raid.setup;
    UpdateUI_Raids& screen = *UpdateUI_Raids::Reference;
    screen.SetHealthbar(raid.currentAmount, raid.goalAmount);
    screen.SetTime(raid.time);
    screen.SetEnergyCost(raid.energy);
    screen.SetSetup(raid.mastermind, raid.scheme);
    screen.SetLeaderBoard(info.raidLeaderboard);
    screen.SetChestContents(raid.chestContents);
    if (UpdateUI_ChestContents::Reference && Menu::Reference->GetCurrentMenuState() != menu_ChestShop)
        UpdateUI_ChestContents::Reference->DisplayChestContents(raid.chestContents);
}

void RaidManager::InvokeOnReceivedRaidStatus() {
    const auto actions = std::exchange(onReceivedRaidStatus, {});
    for (const auto& action : actions)
        if (action) action();
}

bool RaidManager::CreateRaid() {
    // A raid spends energy when it starts: a second tap before the server has opened its match starts none.
    static const SpendingRequest kCreateRaid{"createRaid", {"privateLobbyCreated"}};
    return Network::Reference->SendToGameServerOnce(kCreateRaid, json::Write(CreateRaidSend()));
}

void RaidManager::StartRaid() {
    Network::Reference->SendToGameServer(json::Write(StartRaidSend()));
}
