#pragma once

#include "engine/core/Component.h"

class Input_TabSelection;

/// What the buttons of the campaign screen do; the scene binds them. Most forward to the map or the campaign state and
/// then click.
class ButtonManager_Campaign : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// A tap on tab n asks for stage n + 1.
    LINK(Input_TabSelection, stageTabSelection);

    Q_INVOKABLE void OpenMastermindLevels(const QString& member);
    Q_INVOKABLE void OpenHeroLevels(const QString& member);
    Q_INVOKABLE void OpenBossLevels();
    Q_INVOKABLE void OpenMasterMindLevels(int step);
    Q_INVOKABLE void ChangeExpansionState(int step);
    Q_INVOKABLE void GetMastermindLevelSetup(int node);
    Q_INVOKABLE void GetHeroLevelSetup(int node);
    Q_INVOKABLE void SelectStage(int tab);
    Q_INVOKABLE void OpenCampaignLeaderboard();
    Q_INVOKABLE void ShowMastermindDependency();
    Q_INVOKABLE void ShowBuyHeroScreen(const QString& member);
    /// The 3D set is not sold from the epic stage.
    Q_INVOKABLE void ShowBuy3DScreen(const QString& member);
    Q_INVOKABLE void PlayLevel();
    Q_INVOKABLE void PlayLevelUnlimited();
    Q_INVOKABLE void GetEnergy();
    Q_INVOKABLE void GetNeededEnergy();
    Q_INVOKABLE void GetUnlimitedEnergy();

protected:
    void OnStarted() override;

private:
    static void Click();
};

/// A button that says daily challenges are on their way.
class DailyChallengeMessage : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void ShowMessage();
};
