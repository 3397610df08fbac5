// The reward cells and the experience bar.

#include "campaign/rewards/RewardManager.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/audio/SoundController.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/shared/Strings.h"
#include "foundation/states/StateSequence.h"
#include "foundation/text/Countdowns.h"
#include "lobby/results/MatchResults.h"

namespace {

// Silver and experience share this length: each list holds one value per step, so its indexes run
// from 0 to 29.
constexpr int kCountUpSteps = 30;

QString OutOf(float part, float whole) {
    return QString("%1/%2").arg(part, 0, 'f', 0).arg(whole, 0, 'f', 0);
}

}  // namespace

// Clears the old cells, then queues the rewards in list order. The new cells therefore appear as
// showResultsSequence plays, not during this call.
void MatchResults::SetRewards() {
    const GameOver& data = gameOverData;
    MyExtensionMethods::DestroyAndClear(rewardCells);
    // Widened before subtracting, so the difference cannot overflow in int arithmetic.
    xpGainedAmount = int(qint64(data.currXp) - data.prevXp);
    silverGainedAmount = data.silverAmount;
    silverSteps.clear();
    for (int step = 1; step <= kCountUpSteps; ++step) silverSteps.push_back(step * (data.silverAmount / kCountUpSteps));

    List<SpawnRewardData> rewards{{QString("%1 xp").arg(xpGainedAmount), {}},
                                  {QString("%1 silver").arg(data.silverAmount), {}},
                                  {data.reward, {}}};
    if (data.campaignReward != "Owned") rewards.push_back({data.campaignReward, "CAMPAIGN"});
    rewards.push_back({data.winBonus, "BONUS"});
    for (const TierRewardData& tier : data.tierReward) rewards.push_back({tier.reward, "TIER"});

    for (const SpawnRewardData& reward : rewards) {
        // A reward with no text takes no place in the sequence.
        if (reward.reward.isEmpty()) continue;
        // The reward is captured by value, since the step can run after this loop and its list are
        // gone.
        showResultsSequence->AddObject([this, reward] { Guard("Reward", [&] { SpawnReward(reward); }); }, 0.5f);
    }
}

void MatchResults::SpawnReward(const SpawnRewardData& data) {
    const RewardData reward = RewardManager::GetRewardData(data.reward);
    const auto cell = Spawn(rewardCell, rewardCellParent);
    rewardCells.push_back(cell);
    cell->Descendant("text").As<Label>()->SetText(QString::number(reward.rewardAmount) + ' ' + reward.rewardType);
    cell->Descendant("image").As<Picture>()->SetSprite(reward.rewardImage);
    if (data.rewardReason.isEmpty()) return;
    cell->Descendant("BG")->SetActive(true);
    // The upper-case reason doubles as an object name, so "BONUS" needs a descendant of that name
    // in the cell.
    cell->Descendant(data.rewardReason.toUpper())->SetActive(true);
}

// Copies the totals that the animation reads, so it has to run before the steps are worked out.
void MatchResults::ShowXPBar() {
    prevExp = gameOverData.prevXp;
    currExp = gameOverData.currXp;
    maxExp = gameOverData.maxXp;
    expTxt->SetText(OutOf(prevExp, maxExp));
    xpBar->SetFill(Share(prevExp, maxExp));
    levelTxt->SetText(QString(" %1").arg(gameOverData.level));
    nextLevelTxt->SetText(QString(" %1").arg(qint64(gameOverData.level) + 1));
}

void MatchResults::SetXPAnimation() {
    ShowXPBar();
    levelUp = gameOverData.levelUp;
    if (levelUp) SoundController::Play(Strings::sound_LevelUp, Mixers::menuSFX());
    xpSteps.clear();
    // Multiplying before dividing makes the last step land on the target: from 100 to 160, step 1
    // gives 102 and step 30 gives 160.
    for (int step = 1; step <= kCountUpSteps; ++step)
        xpSteps.push_back(prevExp + std::nearbyint((currExp - prevExp) * step / kCountUpSteps));
    After(0, [this] { StartXPAnimation(); });
}

void MatchResults::StartXPAnimation() {
    xpBar->Find<Timer>()->SetEnabled(true);
    preFillBar->SetFill(Share(currExp, maxExp));
}

// Rounds step to an index and ignores one past the list, as 30 is with 30 entries; _XPAnimationEnd
// sets the final fill.
void MatchResults::_XPAnimation(float step) {
    const int index = int(std::nearbyint(step));
    if (!xpSteps.HasIndex(index)) return;
    xpBar->SetFill(Share(xpSteps[index], maxExp));
    expTxt->SetText("Exp: " + OutOf(xpSteps[index], maxExp));
}

void MatchResults::_XPAnimationEnd() {
    xpBar->SetFill(Share(currExp, maxExp));
    xpBar->Find<Timer>()->SetEnabled(false);
    levelUpTxt->SetActive(levelUp);
}
