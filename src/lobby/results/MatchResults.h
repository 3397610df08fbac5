#pragma once

#include "engine/core/Component.h"
#include "lobby/results/GameOver.h"
#include "lobby/results/Stats.h"

class Label;
class Picture;
class QQmlComponent;
class StateSequence;
class States;

/// One reward cell to make.
struct SpawnRewardData {
    QString reward;
    /// "CAMPAIGN", "BONUS", "TIER", or empty for an ordinary reward.
    QString rewardReason;
};

/// The screen that ends a match, and the way from it back to the menus.
class MatchResults : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<MatchResults> Reference;

    LINK(StateSequence, showResultsSequence);
    /// One state for each lobby type, whose first object is a machine of "win", "draw" and "lose".
    LINK(States, winStates);
    LINK(SceneObject, gameResults);
    LINKS(States, playerPlacement);
    SETTING(QColor, placementBoxColor);
    LINK(Picture, mastermindCard);
    LINK(Picture, schemeCard);

    LINK(SceneObject, scoreGroup);
    LINK(Label, scoreText);
    LINK(Picture, scoreBar);
    LINKS(States, starStateList);
    LINKS(Label, scoreTMPList);
    LINK(Label, powerUpWarning);
    LINK(Label, drawWarning);

    LINK(SceneObject, spectatorRewardsGroup);
    LINK(SceneObject, normalRewardsGroup);
    LINK(QQmlComponent, rewardCell);
    LINK(SceneObject, rewardCellParent);
    /// Carries the Timer that runs the count-up.
    LINK(Picture, xpBar);
    LINK(Picture, preFillBar);
    LINK(Label, expTxt);
    LINK(Label, levelTxt);
    LINK(Label, nextLevelTxt);
    LINK(Label, levelUpTxt);

    LINKS(Picture, statAvatars);
    LINKS(Label, statUsernames);
    LINKS(SceneObject, playerStats);
    LINK(SceneObject, gameStatsParent);
    LINK(QQmlComponent, playerStatCell);
    LINK(QQmlComponent, gameStatCell);

    /// The two records may come in either order.
    GameOver gameOverData;
    Stats statsData;
    bool hasGameOverData = false, hasStatData = false;
    bool win = false, levelUp = false, transitioningToMenus = false;
    float currExp = 0, maxExp = 0, prevExp = 0;
    int silverGainedAmount = 0, xpGainedAmount = 0;
    List<int> silverSteps;
    List<float> xpSteps;
    List<Ref<SceneObject>> rewardCells;

    void SetGameResults(const GameOver& data, const Names& names);
    void SetStats(const QString& message);
    static QString GetMatchTime(float milliseconds);

    Q_INVOKABLE void OpenRewardsScreen() { gameResults->SetActive(false); }
    Q_INVOKABLE void OpenResultsScreen() { gameResults->SetActive(true); }
    Q_INVOKABLE void TransitionToMenus();
    Q_INVOKABLE void GoBackToMenu(const QString& menu);
    Q_INVOKABLE void ShowRateBox();

    // For the timer of `xpBar`.
    Q_INVOKABLE void ShowXPProgress(float fraction) { _XPAnimation(Share(fraction, 1) * (xpSteps.size() - 1)); }
    Q_INVOKABLE void _XPAnimation(float step);
    Q_INVOKABLE void _XPAnimationEnd();

protected:
    void OnCreated() override { Reference = this; }
    void OnEnabled() override;

private:
    static float Share(float part, float whole) { return whole > 0 ? std::clamp(part / whole, 0.f, 1.f) : 0; }

    void SetWinState();
    void RateBoxCheck();
    void SetPlayerPlacement(const Names& names);
    void ShowFoe();
    void SetStartCount();

    // MatchResultsRewards.cpp
    void SetRewards();
    void SpawnReward(const SpawnRewardData& data);
    void ShowXPBar();
    void SetXPAnimation();
    void StartXPAnimation();

    // MatchResultsStats.cpp
    void SetStatPlacement(const Names& names);
    void SetPlayerStats(int seat);
    void SetGameStats();
};

/// The answers to the question that a desktop asks in place of a store's rating dialog.
class RateBox : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void Rate();
    Q_INVOKABLE void NeverAskAgain();
};
