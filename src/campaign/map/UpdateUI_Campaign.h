#pragma once

#include "campaign/levels/CampaignRecords.h"
#include "catalogue/cards/Character.h"
#include "engine/core/Component.h"

class Input_TabSelection;
class Later;
class Label;
class Picture;
class States;

/// The campaign screen: the pages of the map with its mastermind, boss and hero buttons, the stage tabs, and the level
/// list with its nodes. It draws the state of CampaignManager and turns a tap on a node into a level request.
///
/// A node has the states "locked", "current" and "completed" and holds "image_current", "image_completed" and a
/// "StarGroup" opened by its stars. A map button has "locked" and "unlocked" and holds "Text_Star_Progress" and
/// "Image_Star".
class UpdateUI_Campaign : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<UpdateUI_Campaign> Reference;

    static constexpr int kNodes = 6;
    static constexpr int kHeroNodes = 3;
    static inline const QString arrowState_RightOnly = "right", arrowState_LeftOnly = "left", arrowState_Both = "both";
    static inline const QString levelInfo_Loading = "loading", levelInfo_Showing = "showing";

    LINK(Picture, backgroundImage);
    LINK(Picture, characterImage);
    LINK(SceneObject, mastermindLevelsParent);
    LINK(SceneObject, heroLevelsParent);
    LINK(SceneObject, levelSelection);
    /// Element 0 of these is no node, no world.
    LINKS(SceneObject, heroLevels);
    LINKS(SceneObject, masterminds);
    LINKS(SceneObject, bosses);
    /// Each named "Character_" and the hero's display name.
    LINKS(SceneObject, heroes);
    /// "core", "amberfell", "lanterns", "3d", "Boss" and "levels", in this order.
    LINK(States, expansionStates);
    LINK(States, mmLevelArrowStates);
    LINK(States, mmPageArrowStates);
    LINK(States, levelInfoStates);
    /// The mastermind of each world, by roster name; element 0 is "None".
    SETTINGS(QString, mastermindKZRNames);
    LINKS(SceneObject, stageSelectionWindow);
    LINKS(Input_TabSelection, stageSelectionTabs);
    LINKS(Label, currentStageText);
    /// The path map, some four thousand objects that few players open: the campaign builds it when it first shows.
    OPTIONAL_LINK(Later, pathMapPart);
    /// The path map, once built, and the title of the level chosen on it.
    Ref<SceneObject> pathMap;
    Ref<Label> pathLevelText;

    SETTING(int, mastermindIndex) = 0;
    SETTING(bool, isBoss) = false;
    /// Whose levels are listed.
    Character currentCharacter;
    List<Ref<SceneObject>> mastermindLevels;
    List<Ref<Label>> levelTexts;

    // Map buttons.
    void SetMastermindsActive(int highestServerLevel);
    void SetMastermindStates(int highestWorld);
    void SetTotalMastermindStars(const Ref<SceneObject>& button, int world);
    void SetHeroStates(const List<HeroLeg>& legs);
    void SetTotalHeroStars(const HeroLeg& leg, const Ref<SceneObject>& button);

    // Level lists.
    Q_INVOKABLE void OpenMastermindLevels(const QString& member);
    Q_INVOKABLE void OpenBossLevels();
    Q_INVOKABLE void OpenHeroLevels(const QString& member);
    Q_INVOKABLE void CycleMastermindLevels(int step);
    void TurnOnHeroLevels(bool on);
    /// After a match: the list that was open before it.
    void ReopenLevels();

    // Nodes.
    Q_INVOKABLE void SelectMastermindLevel(int node);
    Q_INVOKABLE void SelectBossLevel(int node);
    Q_INVOKABLE void SelectHeroLevel(int node);
    void SetMastermdindLevelStars(bool boss);
    void SetHeroLevelStars();
    void SetLevelAvatars(const NodeSetup& nodes);
    void ShowLevelInfo();
    /// Draws the roads of the path map from the campaign's progress.
    void SetPathStates();
    Q_INVOKABLE void TogglePathMap(bool open);
    /// Builds the path map, if it is not built, and hands its roads and its marker to CampaignManager.
    void BuildPathMap();
    /// From the path map to the level list of the level chosen there.
    Q_INVOKABLE void OpenChosenLevel();

    Q_INVOKABLE void ChangeExpansionState(int step);
    void InitializeStage(const List<StageData>& stages, int stage, int tabGroup);
    Q_INVOKABLE void ToggleStageSelectionWindow(bool open);

protected:
    void OnCreated() override { Reference = this; }
    void OnEnabled() override { BuildPathMap(); }
    void OnStarted() override;

private:
    static Ref<States> StatesOf(const Ref<SceneObject>& object);
    void SetNodeState(const Ref<SceneObject>& node, const QString& state);
    void SetNodePictures(const List<Ref<SceneObject>>& nodes, const QString& picture);
    void ShowHeader(const QString& title, const QString& description);
    void ShowLevelList(bool boss, int selected);
    void MoveSelection(const Ref<SceneObject>& node);
    bool IsLocked(const Ref<SceneObject>& node) const;
    int BossWorld() const;
};
