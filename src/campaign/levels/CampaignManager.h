#pragma once

#include "campaign/levels/CampaignRecords.h"
#include "engine/core/Component.h"

class EnergyBar;
class States;

/// The campaign as the game server keeps it: the map of the stage on show, the selected level and its panel, and the
/// requests for maps, levels and the start of a level.
///
/// Levels are "<world>-<level>" here and "<stage>-<world>-<level>" on the wire; hero legs are "<hero>-1-<level>".
class CampaignManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<CampaignManager> Reference;

    static constexpr int kLevelsPerWorld = 6;
    static constexpr float kSendLockSeconds = 0.25f;

    /// "PlayGroup" (states "play", "locked", "unlimitedEnergy", "needEnergy"), "level_Text", "energy_Text",
    /// "RewardGroup", "reward_Image", "reward_amount".
    LINK(States, levelInfo);
    /// The portraits: "mm_avatar", "scheme_avatar", "villain_avatar_0" to 2, "hero_avatar_0" to 2, "allies spacer",
    /// "allies_avatar_0" and 1.
    LINK(States, levelSetup);
    /// "myBest_vp", "leader_vp", "leader_name", "leader_avatar", "StarGroup", "text_vp_value_0" to 2.
    LINK(States, levelScores);
    /// The map paths by world number; child n of a path is the node of level n.
    LINKS(SceneObject, mastermindPaths);
    LINK(SceneObject, levelUIStateTrigger);
    LINK(SceneObject, loading);
    OPTIONAL_LINK(EnergyBar, campaignEnergyBar);
    OPTIONAL_LINK(SceneObject, currentLevelArt);
    OPTIONAL_LINK(SceneObject, currentLevelArtParent);

    SETTING(bool, receivedCampaignSetup) = false;
    SETTING(bool, returnedFromGame) = false;
    SETTING(bool, epicCampaign) = false;
    SETTING(bool, lockSendGetCampaignSetup) = false;
    SETTING(bool, lockSendGetLevelSetup) = false;
    SETTING(bool, purchasedHero) = false;

    /// By panel index, as the map's lists: a level whose entry could not be read has none, and shows nothing of it.
    List<std::optional<int>> myBest;
    LevelSlots<Leader> leaders;
    LevelSlots<StarInfo> starInfos;
    CampaignSetup currentSetup;
    LevelSetup currentLevel;

    // Requests.
    Q_INVOKABLE void GetCampaignSetup(int stage);
    Q_INVOKABLE void GetLevelSetup(const QString& level);
    Q_INVOKABLE void GetNodeSetup(const QString& node);
    void GetHeroLevelSetup(const QString& level, const Ref<SceneObject>& node, bool tappedOnLevel);
    Q_INVOKABLE void GetCurrentLevelSetup();
    Q_INVOKABLE void StartLevel();
    Q_INVOKABLE void _UnlimitedEnergyStartLevel();
    Q_INVOKABLE void _ExitCampaign() { receivedCampaignSetup = false; }
    /// Marks on the level panel's bar the energy that the selected level costs.
    void ShowEnergyCost();
    void UnlockSend() { lockSendGetCampaignSetup = false; }
    void UnlockGetLevelSetup() { lockSendGetLevelSetup = false; }
    Q_INVOKABLE void GoToCurrentLevel();
    Q_INVOKABLE void QuestTypeToggle(int index);
    /// Moves the marker of the current level onto that node, drawn behind the rest of its container.
    void _SetCurrentLevelArt(SceneObject* rect);

    // Answers.
    void SetCampaignMap(const CampaignSetup& setup);
    void SetLevelSetup(const LevelSetup& setup);

    static int GetHighestWorld(const LevelSlots<World>& world);
    static int GetHighestLevel(const LevelSlots<World>& world, int highestWorld);
    QString GetLevelState(int world, int level) const;
    QString GetLevelState(const QString& level) const;
    /// The level panel's portraits of `currentLevel`: mastermind, scheme, villains, heroes and allies.
    void LevelSetupCharacters();
    bool IsBossLevelAvailable() const { return currentSetup.highestServerLevel < currentSetup.highestWorld; }
    /// Panel order: level 1 of world 1 is 0.
    static int PanelIndex(int world, int level) { return world * kLevelsPerWorld + level - kLevelsPerWorld - 1; }

protected:
    void OnCreated() override { Reference = this; }

private:
    void ShowBest(int index);
    void ShowLeader(int index);
    void ShowStars(int index);
    void ShowEnergy();
    void SetPlayState(const QString& state);
    QString EnergyToPlayCheck() const;
    void ShowMastermindOffer();
    void LevelSetupRewards();
    Ref<SceneObject> Part(const Ref<States>& group, const QString& name) const;
};
