/*
 * Asks the game server for one tier's ranking, shows the list that comes back, and shows the
 * thresholds, rewards and rank that arrive with the campaign map. CampaignManager::SetCampaignMap
 * hands over those three; a tab press, a stage choice or the end of the refresh timer leads to
 * GetCampaignLeaderboard, and SetCampaignLeaderboard shows a list. The bar and the range text read
 * thresholds, so these have to be set before a list arrives. Two tiers are kept apart: currentTier
 * is the tab last asked for, while tier is the player's own and drives the bar.
 */
#include "campaign/leaderboard/CampaignLeaderboard.h"

#include "campaign/levels/CampaignManager.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "campaign/rewards/RewardManager.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/log/Log.h"
#include "foundation/looks/ColorPalette.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "foundation/tabs/Input_TabSelection.h"
#include "foundation/text/Countdowns.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

namespace {

// The request, written as JSON from its described members. The one place that builds it sets just
// tier and stage, so both flags go out as true.
struct CampaignLeaderboardSend {
    bool campaign = true, campaignLeaderboard = true;
    QString tier;
    int stage = 1;
};
BOOST_DESCRIBE_STRUCT(CampaignLeaderboardSend, (), (campaign, campaignLeaderboard, tier, stage))

constexpr float kTierCount = 6;
const QString kSelf = "self";

void Write(const Ref<SceneObject>& cell, const QString& name, const QString& text) {
    if (const auto label = cell->Descendant(name).As<Label>()) label->SetText(text);
}

}  // namespace

// The timer stays hidden until a list arrives. When it runs out, it asks again for currentTier
// with stage -1, which stands for the campaign's own stage.
void CampaignLeaderboard::OnStarted() {
    refreshTimer->Object()->SetActive(false);
    refreshTimer->onFinishedAction = [this] { GetCurrentTier(); };
}

// The tier is remembered first, so that a later refresh or stage choice asks for the same tab. A
// stage of -1 is replaced by the map's: with the map on stage 2, -1 sends 2, while 1 sends 1.
void CampaignLeaderboard::GetCampaignLeaderboard(const QString& tier, int stage) {
    currentTier = tier;
    const CampaignManager& campaign = *CampaignManager::Reference;
    Network::Reference->SendToGameServer(
        json::Write(CampaignLeaderboardSend{.tier = tier, .stage = stage == -1 ? campaign.currentSetup.stage : stage}));
    if (epicTextObj) epicTextObj->SetActive(campaign.epicCampaign);
}

void CampaignLeaderboard::SetCampaignLeaderboard(const CampaignLeaderboardReceive& data) {
    currentData = data;
    refreshTimer->SetCurrentTime(data.refreshTimer, "Refresh in: ");
    refreshTimer->Object()->SetActive(data.tier != kSelf);
    players[data.tier] = data.leaderBoard;

    // The rows of the list before go first; otherwise the new ones would be added below them.
    MyExtensionMethods::DestroyAndClear(leaderBoardCells);
    for (const leaderboardPlayer& entry : data.leaderBoard) {
        const Ref<SceneObject> cell = Spawn(leaderboardCell, cellParent);
        Write(cell, "Text_Rank", Strings::RankText(entry.rank));
        Write(cell, "Text_Name", entry.name);
        Write(cell, "Text_Score", QString::number(entry.maxVp));
        // The player's own row is found by display name. It also sets myVP, which
        // CalculateFillAmount reads, so the bar must be filled after this loop.
        if (entry.name == Profile::Data().displayname) {
            myVP = entry.maxVp;
            cell->setProperty("ownColor", ColorPalette::Reference->myLeaderboardPosition);
            cell->setProperty("own", true);
        }
        leaderBoardCells.push_back(cell);
    }
    tierVPMask->SetFill(CalculateFillAmount());
    tierTitle->SetText(data.tier == kSelf ? "My Rank" : data.tier);

    // "self" is not in kTiers, so its index is -1 and its range comes from the ranks of the first
    // and last rows instead of from thresholds.
    const int t = GetTierInt(data.tier);
    if (data.tier == kSelf && !data.leaderBoard.empty()) {
        // A neighbourhood that reaches a player without a rank has no range of ranks to show.
        const QString first = Strings::RankText(data.leaderBoard.front().rank);
        const QString last = Strings::RankText(data.leaderBoard.back().rank);
        tierScores->SetText(first.isEmpty() || last.isEmpty() ? QString() : first + " - " + last + " score");
    } else if (HasBounds(t)) {
        // The upper end is one below the next tier's threshold: bounds of 100 and 300 show "100 -
        // 299 score".
        tierScores->SetText(QString("%1 - %2 score").arg(thresholds[t]).arg(thresholds[t + 1] - 1));
    } else {
        // An empty list, or a tier without an upper bound, has no range to show.
        tierScores->SetText("");
    }
    UpdateUI_Campaign::Reference->InitializeStage(CampaignManager::Reference->currentSetup.stageData, data.stage, 1);
}

// Each tier takes a sixth of the bar. A bronze player (index 1) with 200 points between bounds of
// 100 and 300 is half way through, so the bar fills to 1/6 + 0.5/6 = 0.25. Equal bounds return 0
// before they could divide by zero, and a score beyond the tier's end counts as a full tier.
float CampaignLeaderboard::CalculateFillAmount() const {
    const int t = GetTierInt(tier);
    if (!HasBounds(t) || thresholds[t + 1] == thresholds[t]) return 0;
    const float x = float(myVP - thresholds[t]) / float(thresholds[t + 1] - thresholds[t]);
    return t / kTierCount + std::min(x, 1.0f) / kTierCount;
}

bool CampaignLeaderboard::HasBound(int tier) const {
    return thresholds.HasIndex(tier) && !Figures::IsNone(thresholds[tier]);
}

bool CampaignLeaderboard::HasBounds(int tier) const {
    return HasBound(tier) && HasBound(tier + 1);
}

// Each label needs its own bound and the next one. With bounds of 0, 100 and 300 the first label
// reads "0 - 99 score"; the last label, or one with no bound after it, reads as open, such as "300
// + score".
void CampaignLeaderboard::SetTierThresholds(const Figures& tierThresholds) {
    thresholds = tierThresholds;
    for (int i = 0; i < thresholds.size() && i < thresholdText.size(); ++i) {
        const bool last = i == thresholdText.size() - 1;
        // A tier whose bound could not be read has no range to show; the tiers after it keep their own.
        if (!HasBound(i) || (!last && thresholds.HasIndex(i + 1) && !HasBound(i + 1))) {
            thresholdText[i]->SetText("");
        } else if (!last && thresholds.HasIndex(i + 1)) {
            thresholdText[i]->SetText(QString("%1 - %2 score").arg(thresholds[i]).arg(thresholds[i + 1] - 1));
        } else {
            thresholdText[i]->SetText(QString("%1 + score").arg(thresholds[i]));
        }
    }
}

void CampaignLeaderboard::SetTierRewards(const SpaceNames& tierRewards) {
    // Index 0, "unranked", is passed over: its picture is not touched here.
    for (int k = 1; k < tierReward.size() && k < tierRewards.size(); ++k) {
        // A reward that could not be read keeps its tier's place and shows nothing there.
        if (tierRewards[k].isEmpty()) {
            tierReward[k]->SetSprite({});
            if (tierReward[k]->ChildCount() > 1) tierReward[k]->Child(1)->SetActive(false);
            continue;
        }
        // A reward that cannot be read leaves its own tier's picture empty.
        Guard("Tier reward", [&] {
            const RewardData reward = RewardManager::GetRewardData(tierRewards[k]);
            Picture& image = *tierReward[k];
            image.SetSprite(reward.rewardImage);
            if (image.ChildCount() < 2) return;
            const Ref<SceneObject> badge = image.Child(1);
            badge->SetActive(reward.rewardAmount > 1);
            if (const auto amount = badge->Descendant("amountText").As<Label>())
                amount->SetText("x" + QString::number(reward.rewardAmount));
        });
    }
}

void CampaignLeaderboard::SetTierAndRank(const QString& newTier, const QString& newRank) {
    tier = newTier;
    bool isNumber = false;
    rank = newRank.toInt(&isNumber);
    rankText->SetText(newRank);
    tierTitle->SetText(newTier == kSelf ? "My Rank" : newTier);
    // The marks are all cleared before those up to the reached tier are set, so a player who
    // dropped a tier loses the higher mark. "silver" has index 2 and lights pictures 1 and 2; a
    // name outside kTiers gives -1, raised to 0, and lights none.
    for (int k = 1; k < tierReward.size(); ++k)
        if (tierReward[k]->ChildCount() > 0) tierReward[k]->Child(0)->SetActive(false);
    const int reached = std::max(0, GetTierInt(newTier));
    if (tierColors.HasIndex(reached)) tierImage->SetColor(tierColors[reached]);
    for (int k = 1; k <= reached && k < tierReward.size(); ++k)
        if (tierReward[k]->ChildCount() > 0) tierReward[k]->Child(0)->SetActive(true);
}

void UpdateUI_CampaignLeaderboard::OpenTabState(const QString& state) {
    tabStates->OpenState(state);
}

void ButtonManager_CampaignLeaderboard::OnStarted() {
    if (stageTabSelection) stageTabSelection->SetOnClickAction([this](int tab) { SelectStage(tab); });
}

void ButtonManager_CampaignLeaderboard::OpenTabState(const QString& tier) {
    UpdateUI_CampaignLeaderboard::Reference->OpenTabState(tier);
    GetLeaderboard(tier);
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
}

// A change of tab keeps the stage of the list last received, not the one the map is on.
void ButtonManager_CampaignLeaderboard::GetLeaderboard(const QString& tier) {
    CampaignLeaderboard::Reference->GetCampaignLeaderboard(tier, CampaignLeaderboard::Reference->currentData.stage);
    UpdateUI_Campaign::Reference->ToggleStageSelectionWindow(false);
}

// Tabs count from 0 and stages from 1, so tab 0 asks for stage 1. The tier on show stays the same.
void ButtonManager_CampaignLeaderboard::SelectStage(int stage) {
    Log::Test({Strings::feature_CampaignStages}, "select stage: " + QString::number(stage));
    CampaignLeaderboard::Reference->GetCampaignLeaderboard(CampaignLeaderboard::Reference->currentTier, stage + 1);
    UpdateUI_Campaign::Reference->ToggleStageSelectionWindow(false);
}

void ButtonManager_CampaignLeaderboard::ShowScoreCalculator() {
    Menu::Reference->OpenModal("ScoreCalculator");
    SoundController::Play(Strings::sound_ButtonClick, Mixers::menuSFX());
}
