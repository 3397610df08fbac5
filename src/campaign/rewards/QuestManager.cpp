#include "campaign/rewards/QuestManager.h"

#include "campaign/rewards/RewardManager.h"
#include "engine/core/Templates.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/log/Log.h"
#include "foundation/main/UpdateUI_Main.h"
#include "foundation/shared/DeviceInfo.h"
#include "foundation/shared/MyExtensionMethods.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"
#include "net/connection/Network.h"

namespace {

struct ClaimRewardSend {
    bool profile = true;
    QString status = "claimReward";
    QString type;
    int index = 0;
    QString os;
};
BOOST_DESCRIBE_STRUCT(ClaimRewardSend, (), (profile, status, type, index, os))

const QString kDaily = "daily_achievements", kLifetime = "lifeTimeAchievements";

template <class T>
Ref<T> Part(SceneObject& cell, const QString& name) {
    const auto part = cell.Descendant(name).As<T>();
    if (!part) throw StepError("A quest cell has no " + name);
    return part;
}

}  // namespace

void QuestManager::OpenQuestsPage() {
    ClearQuests();
    SetQuests(Profile::Data().dailyAchievements, true);
    SetQuests(Profile::Data().lifeTimeAchievements, false);
}

void QuestManager::ClearQuests() {
    MyExtensionMethods::DestroyAndClear(cells);
}

void QuestManager::SetQuests(const std::optional<Quests>& data, bool daily) {
    if (!daily) cells.push_back(Spawn(lifetimeHeader, cellParent));
    // The server is told of either list missing in the same words.
    if (!data) Log::SendToServer("Daily achievements is null: " + Object()->Name());
    const Quests quests = data.value_or(Quests());
    for (int i = 0; i < quests.size(); ++i) {
        // Nothing shows for a quest that cannot be read; the ones after it keep the places that their claims name.
        if (Quests::IsNone(quests[i])) continue;
        const Ref<SceneObject> cell = Spawn(questCell, cellParent);
        cells.push_back(cell);
        // A reward that cannot be read leaves only its own cell unfinished.
        Guard("Quest", [&] { FillCell(*cell, quests[i], i, daily); });
    }
    UpdateUI_Main::Reference->DailyQuestsNotificationCheck();
}

void QuestManager::FillCell(SceneObject& cell, const Quest& quest, int index, bool daily) {
    Part<Label>(cell, "description")->SetText(quest.description);
    Part<Label>(cell, "progressText")->SetText(QString("%1/%2").arg(quest.currentAmount).arg(quest.goalAmount));
    // A quest without a goal shows an empty bar rather than a division by zero.
    Part<Picture>(cell, "var_XP_Bar")
        ->SetFill(quest.goalAmount > 0 ? std::min(1.0f, float(quest.currentAmount) / quest.goalAmount) : 0.0f);
    const Ref<Button> claim = Part<Button>(cell, "claimButton");
    claim->onClick.RemoveAllListeners();
    claim->onClick.AddListener(
        this, [this, index, daily, text = quest.description] { ClaimReward(index, daily ? kDaily : kLifetime, text); });
    Part<SceneObject>(cell, "states")->Find<States>()->OpenState(quest.status);
    // A quest that names no reward shows none, rather than one of nothing.
    const RewardData reward = quest.reward.isEmpty() ? RewardData{} : RewardManager::GetRewardData(quest.reward);
    Part<Picture>(cell, "reward")->SetSprite(reward.rewardImage);
    Part<Label>(cell, "rewardAmountText")
        ->SetText(quest.reward.isEmpty() ? QString() : "x" + QString::number(reward.rewardAmount));
}

void QuestManager::ClaimReward(int index, const QString& type, const QString&) {
    LogLine("ClaimReward: " + QString::number(index));
    Network::Reference->Send(json::Write(ClaimRewardSend{.type = type, .index = index, .os = DeviceInfo::GetOS()}));
}

void QuestToggle::ChangeState(const QString& state) {
    if (state != "hero" && state != "mm") return;
    if (heroButtonAnimation) heroButtonAnimation->OpenState(state == "hero" ? "TabButtonOn" : "TabButtonOff");
    if (mmButtonAnimation) mmButtonAnimation->OpenState(state == "mm" ? "TabButtonOn" : "TabButtonOff");
}
