#pragma once

#include "engine/core/Component.h"

class States;

/// Tells a new player what is left to do in the turn: play the hand, recruit, fight, and end the turn. Each line is
/// "unfinished", "current" or "finished"; the end of the turn is "unfinished" or "Current".
class TurnCheckList : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<TurnCheckList> Reference;
    static inline const QString kCompletedKey = "CompletedBasicTutorial";

    /// Turns whose list reached its end.
    SETTING(int, completedCount) = 0;
    /// The list is in use; a player who has finished it in two turns no longer sees it.
    SETTING(bool, showTutorial) = true;
    LINK(States, playCards);
    LINK(States, recruitHeroes);
    LINK(States, attackVillains);
    LINK(States, endTurn);
    OPTIONAL_LINK(States, playCardsMini);
    OPTIONAL_LINK(States, recruitHeroesMini);
    OPTIONAL_LINK(States, attackVillainsMini);
    OPTIONAL_LINK(States, endTurnMini);
    /// Shown while the list is in use, outside the scripted tutorials, which say it all themselves.
    OPTIONAL_LINK(SceneObject, panel);

    /// A new turn has begun.
    void Reset();

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void Open(const Ref<States>& line, const Ref<States>& mini, const QString& state);
};

/// The in-match switch that turns the help off.
class GameTutorialManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    LINK(States, sideBarStates);
    OPTIONAL_LINK(SceneObject, gameBoardTutorial);

    Q_INVOKABLE void Toggle(bool pref);
};
