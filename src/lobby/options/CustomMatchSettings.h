#pragma once

#include "engine/core/Component.h"

class CardTexture;
class CellSpawner;
class Label;
class Picture;
class UIMastermindSelectionState;
struct CardDB;
struct Character;

/// Shows a mastermind and a scheme: those of a lobby, or those with which the player will join the queue.
/// Wherever an index or a number is asked for, -1 stands for a random pick.
class CustomMatchSettings : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    SETTING(int, playersPick) = 0;
    SETTING(int, mastermindPick) = 0;
    SETTING(int, schemePick) = 0;
    SETTING(bool, playersRandom) = false;
    SETTING(bool, mastermindRandom) = false;
    SETTING(bool, schemeRandom) = false;
    Character* mastermind = nullptr;
    CardDB* scheme = nullptr;
    OPTIONAL_LINK(Label, nameText);
    OPTIONAL_LINK(CardTexture, mastermindCard);
    OPTIONAL_LINK(UIMastermindSelectionState, mastermindState);
    OPTIONAL_LINK(Picture, mastermindImage);
    LINK(Picture, schemeImage);
    /// The paged lists, where the player chooses.
    OPTIONAL_LINK(CellSpawner, mastermindList);
    OPTIONAL_LINK(CellSpawner, schemeList);
    SETTING(bool, dontInitializeOnStart) = false;

    /// 0 is the smallest table, of two.
    Q_INVOKABLE void SetPlayer(int i) { playersPick = i + 2; }
    Q_INVOKABLE void ToggleRandomPlayers(bool b) { playersRandom = b; }
    Q_INVOKABLE void ToggleRandomMastermind(bool b) { mastermindRandom = b; }
    Q_INVOKABLE void ToggleRandomScheme(bool b) { schemeRandom = b; }

    // By index in the active lists.
    Q_INVOKABLE void SetMasterMind(int i);
    Q_INVOKABLE void ChangeMastermind(int i);
    Q_INVOKABLE void SetScheme(int i);

    // By the server's numbers.
    Q_INVOKABLE void ChangeMastermindByIntValue(int n);
    Q_INVOKABLE void ChangeScheme(int n);
    Q_INVOKABLE void SetSchemeByIntValue(int n) { ChangeScheme(n); }

    Q_INVOKABLE void StartCustomMatch();

protected:
    void OnEnabled() override;
    void OnStarted() override;
};
