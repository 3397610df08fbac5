#pragma once

#include "engine/core/Component.h"

class Label;
class States;

/// The queue panel: how many players wait, and how long until the match starts.
class PlayersInLobby : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PlayersInLobby> Reference;

    /// "Gauntlet" or "QuickMatch".
    LINK(States, states);
    /// Their states are named by the number of waiting players.
    LINK(States, gauntletStates);
    LINK(States, quickMatchStates);
    LINKS(Label, timeText);
    /// Seconds left.
    double currentTime = -1;
    double timeStamp = 0, nowTime = 0;

    void UpdateGauntletPlayers(int playersInLobby);
    void UpdateQuickMatchPlayers(int playersInLobby);
    /// In seconds since 1970.
    void SetCurrentTime(double matchStartTime);

protected:
    void OnCreated() override { Reference = this; }
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Write(const QString& text);

    float timer = 0;
};
