#pragma once

#include "engine/core/Component.h"
#include "match/records/RecordTypes.h"

class Input_TabSelection;
class Label;
class Picture;
class QQmlComponent;
class States;
class TimeStampCountdownSimple;

struct leaderboardPlayer {
    /// -1 is no rank; so is one that cannot be read, which would otherwise show as 0.
    int rank = -1;
    QString name;
    int xp = 0;
    /// The player's best campaign score.
    int maxVp = 0;
};
BOOST_DESCRIBE_STRUCT(leaderboardPlayer, (), (rank, name, xp, maxVp))

struct CampaignLeaderboardReceive {
    List<leaderboardPlayer> leaderBoard;
    int stage = 0;
    QString tier;
    double refreshTimer = 0;
};
BOOST_DESCRIBE_STRUCT(CampaignLeaderboardReceive, (), (leaderBoard, stage, tier, refreshTimer))

/// The campaign's players ranked by score into six tiers, "unranked" to "legend", with a tab for the player's own
/// neighbourhood; each tier's range and reward, and how far the player is into their own.
class CampaignLeaderboard : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<CampaignLeaderboard> Reference;

    static inline const QStringList kTiers = {"unranked", "bronze", "silver", "gold", "platinum", "legend"};

    /// One a tier, lowest first.
    LINKS(Label, thresholdText);
    SETTINGS(QColor, tierColors);
    LINK(Label, rankText);
    LINK(Label, tierTitle);
    LINK(Label, tierScores);
    LINK(Picture, tierImage);
    /// The bar of the player's way through the tiers.
    LINK(Picture, tierVPMask);
    /// One a tier: child 0 marks it reached, child 1 is the amount badge, which holds "amountText".
    LINKS(Picture, tierReward);
    OPTIONAL_LINK(SceneObject, epicTextObj);
    LINK(TimeStampCountdownSimple, refreshTimer);
    LINK(QQmlComponent, leaderboardCell);
    LINK(SceneObject, cellParent);

    QHash<QString, List<leaderboardPlayer>> players;
    List<Ref<SceneObject>> leaderBoardCells;
    /// By tier; -1 is a threshold that could not be read.
    Figures thresholds;
    QString tier;
    int rank = 0;
    int myVP = 0;
    SETTING(QString, currentTier) = "self";
    CampaignLeaderboardReceive currentData;

    Q_INVOKABLE void GetCampaignLeaderboard(const QString& tier, int stage);
    Q_INVOKABLE void GetCurrentTier() { GetCampaignLeaderboard(currentTier, -1); }
    void SetCampaignLeaderboard(const CampaignLeaderboardReceive& data);
    /// How far the bar fills: a sixth a tier passed, and the part of the player's own tier reached.
    float CalculateFillAmount() const;
    /// Whether the lowest score of the tier, and of the tier after it, were read.
    bool HasBound(int tier) const;
    bool HasBounds(int tier) const;
    static int GetTierInt(const QString& tierString) { return int(kTiers.indexOf(tierString)); }
    void SetTierThresholds(const Figures& tierThresholds);
    void SetTierRewards(const SpaceNames& tierRewards);
    void SetTierAndRank(const QString& tier, const QString& rank);

protected:
    void OnCreated() override { Reference = this; }
    void OnStarted() override;
};

/// The tab on show: "self" or a tier's name.
class UpdateUI_CampaignLeaderboard : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_CampaignLeaderboard> Reference;

    LINK(States, tabStates);

    void OpenTabState(const QString& state);

protected:
    void OnCreated() override { Reference = this; }
};

/// The leaderboard's tabs and its stage choice.
class ButtonManager_CampaignLeaderboard : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    OPTIONAL_LINK(Input_TabSelection, stageTabSelection);

    Q_INVOKABLE void OpenTabState(const QString& tier);
    Q_INVOKABLE void GetLeaderboard(const QString& tier);
    Q_INVOKABLE void SelectStage(int stage);
    Q_INVOKABLE void ShowScoreCalculator();

protected:
    void OnStarted() override;
};
