#pragma once

#include "campaign/raids/RaidRecords.h"
#include "engine/core/Component.h"
#include "engine/picture/Sprite.h"

class EnergyBar;
class Label;
class Picture;
class QQmlComponent;
class StateSequence;
class States;

/// The raids screen: the boss's health, the countdown, the cost, the foe, the leaderboard with the reward of each
/// place; and the modal "ChooseChest", in which the player picks one of three chests or takes silver.
class UpdateUI_Raids : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_Raids> Reference;

    static inline const QString raidMenu_live = "live", raidMenu_victory = "victory", raidMenu_evilwins = "evil wins";
    static inline const QString rewardChest_closed = "closed", rewardChest_selected = "selected",
                                rewardChest_opened = "opened", rewardChest_openedReward = "openedReward",
                                rewardChest_Image_Reward = "Image_Reward";
    static inline const QString energyState_Play = "Play", energyState_NeedEnergy = "NeedEnergy";

    struct OpenChestData {
        int index = 0;
        ShopItemData reward;
        bool chosenChest = false;
    };

    OPTIONAL_LINK(Picture, raidImage);
    /// The raids button's looks, one a status, holding "Text_Time".
    OPTIONAL_LINK(States, raidButtonStates);
    LINK(Picture, healthBarImage);
    LINK(Label, healthBarText);
    LINK(Picture, mmBigImage);
    LINK(Picture, mmImage);
    LINK(Picture, schemeImage);
    LINKS(Label, timeText);
    LINK(Label, energyCostText);
    OPTIONAL_LINK(EnergyBar, raidEnergyBar);
    LINK(SceneObject, claimRewardChest);
    LINK(SceneObject, claimRewardSilver);
    LINK(QQmlComponent, leaderboardRow);
    LINK(SceneObject, leaderboardParent);
    LINK(SceneObject, userLeaderboardPlacement);
    /// "live", "victory" and "evil wins".
    LINK(States, raidMenuStates);
    /// Each "closed", "selected", "opened" or "openedReward"; the open state holds "Image_Reward".
    LINKS(States, rewardChestStates);
    /// "chests", "silver" and "silverClaimed".
    LINK(States, chooseChestStates);
    OPTIONAL_LINK(Label, scoreText);
    OPTIONAL_LINK(Label, positionText);
    LINKS(Label, silverAmountTexts);
    /// "Play" and "NeedEnergy".
    LINK(States, playButtonEnergyStates);
    LINK(StateSequence, sequence);

    SETTING(double, countdownSeconds) = 0;
    bool chooseReward = false;
    int chosenChestInt = 0;
    List<ShopItemData> chestContents;

    void SetRaidStatus(const QString& status, bool victory);
    void SetClaimReward(bool value, const QString& reward);
    void SetPlayerPlacement(int raidScore, int raidPosition);
    void SetHealthbar(int currentProgress, int maxHealth);
    void SetTime(double seconds);
    void UpdateTime(double seconds);
    static QString TimeText(double seconds);
    void SetEnergyCost(int cost);
    void SetEnergyState(int energyAvailable);
    void SetSetup(const QString& mm, const QString& scheme);
    void SetLeaderBoard(const List<RaidLeaderboard>& leaderboards);
    void SetPlayerPlacement(const RaidLeaderboard& leaderboard);
    void SetChestContents(const List<ShopItemData>& items) { chestContents = items; }
    static QString GetLeaderboardRewardImage(int i, int tactics);

    Q_INVOKABLE void InitializeReward();
    Q_INVOKABLE void ChooseRaidReward(int value);
    /// The choice as a developer makes it: the chest opens its selected look, and nothing is claimed.
    Q_INVOKABLE void ChooseRaidRewardTest(int value);
    void DisplaySilverReward();
    void DisplayRaidRewards(const RaidRewards& rewards);
    void OpenChest(const OpenChestData& data);
    /// One frame of the raid's countdown, which runs in every menu; `RaidCountdown` calls it.
    void CountDown();

protected:
    void OnCreated() override { Reference = this; }

private:
    /// The first chest chosen since the choice was laid out shows its selected look. False for any later one.
    bool MarkChosen(int value);

    float timer_ = 0;
};

/// Runs the raid's countdown each frame, whether the raids screen is shown or not: the play menu's raids button
/// counts down to the next raid, and the status is asked for again when the time is up.
class RaidCountdown : public Component {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnFrame() override;
};

/// The raids screen's buttons.
class ButtonManager_Raids : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void StartRaid();
    Q_INVOKABLE void GetNeededEnergy();
    Q_INVOKABLE void ShowEnergyModal();
    Q_INVOKABLE void ShowAdditionalRulesModal();
    Q_INVOKABLE void ViewRaidRewardRules();
    Q_INVOKABLE void ViewChestContents();
};
