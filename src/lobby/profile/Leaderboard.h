#pragma once

#include "engine/core/Component.h"

class Label;
class QQmlComponent;

/// The league's table. A row's first three children are its rank, name and experience.
class Leaderboard : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Leaderboard> Reference;

    LINK(SceneObject, playerLeaderBoardCell);
    LINK(QQmlComponent, leaderBoardCell);
    LINK(SceneObject, leaderBoardCellParent);
    List<Ref<SceneObject>> leaderBoardCells;

    Q_INVOKABLE void SetLeaderboard(const QString& message);

protected:
    void OnCreated() override { Reference = this; }
};

/// The time until the league ends. It must go on running while its label is hidden.
class LeagueCountdown : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<LeagueCountdown> Reference;

    LINK(Label, countdownText);
    /// Seconds left.
    SETTING(double, currentTime) = -1;
    double timeStamp = 0;

    void SetCurrentTime(double seconds) { timeStamp = currentTime = seconds; }

protected:
    void OnCreated() override { Reference = this; }
    void OnFrame() override;

private:
    float timer = 0;
    /// The seconds that the text shows, so that it is written only when they change, not every frame.
    double shownTime_ = -1;
};
