#pragma once

#include "lobby/spectate/Data_Spectator.h"

class Button;
class InputField;
class Input_TabSelection;
class Label;
class Picture;
class QQmlComponent;

/// The spectator menu: lists the running matches that pass its tab and its search.
class SpectatorManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<SpectatorManager> Reference;

    LINK(QQmlComponent, activeGameCell);
    LINK(SceneObject, activeGamesParent);
    LINK(InputField, searchInputField);
    /// A game type, or empty for all of them.
    SETTING(QString, filter);
    List<Ref<SceneObject>> activeGameCells;

    Q_INVOKABLE void SetActiveGameData(const QString& message);
    /// Adds or removes one match.
    Q_INVOKABLE void UpdateActiveGameData(const QString& message);
    void UpdateActiveGames(const QString& gameFilter, const QString& searchString);
    void SetGameCounts();
    Q_INVOKABLE void ClearSearch();

protected:
    void OnCreated() override;
    void OnEnabled() override;

private:
    void SelectDefaultTab();
    void OnTabSelected();
    void Rebuild();
};

/// Holds the spectator menu's controls.
class ButtonManager_SpectatorMenu : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<ButtonManager_SpectatorMenu> Reference;

    LINK(Input_TabSelection, gameModeTabs);
    LINK(Button, searchFieldClearButton);

protected:
    void OnCreated() override { Reference = this; }
};

/// One match of the list.
class Cell_SpectatorActiveGame : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(Label, gameTypeText);
    LINK(Label, spectatorsCountText);
    LINKS(Label, userNames);
    /// Holds the names from the fourth on.
    LINK(SceneObject, usernamesGroup2);
    LINK(Button, viewGameButton);
    LINK(Picture, mastermindImage);
    LINK(Label, mastermindText);
    LINK(Picture, schemeImage);
    LINK(Label, schemeText);
    SpectatorActiveGameData data;

    void Initialize(const SpectatorActiveGameData& match);

private:
    void ShowMastermind();
    void ShowScheme();
};
