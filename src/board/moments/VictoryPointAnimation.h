#pragma once

#include "engine/core/Component.h"

class Label;
class Player;

/// Victory points that fly to a player's name, and end the prompt on show. See VictoryPointFlight.qml.
class VictoryPointAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    int playerId = 0, victoryPoints = 0;
    /// What is shown at the player's name.
    int victoryPlusBystanderPoints = 0;
    LINK(Label, victoryPointsText);
    Ref<Player> player;

    Q_INVOKABLE void SetPlayerId(const QString& id) { playerId = id.toInt(); }
    Q_INVOKABLE void SetVictoryPoints(const QString& points);
    Q_INVOKABLE void SetVictoryPointsPlusVillagerPoints(const QString&) { victoryPlusBystanderPoints = victoryPoints; }
    Q_INVOKABLE void AnimationEvent(int i);
    Q_INVOKABLE void VictoryPointToPlayer();

protected:
    void OnCreated() override;
};

/// The "+N" that appears at a player's name. See SeatPoints.qml.
class PlayerNameVictoryPoints : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<PlayerNameVictoryPoints> Reference;

    LINK(SceneObject, vpAnimation);
    /// The name panels, by seat.
    LINKS(SceneObject, avatarPositions);
    LINK(Label, amountText);

    Q_INVOKABLE void ShowPoints(int amount, int playerId);
    Q_INVOKABLE void HideAnimation() { vpAnimation->SetActive(false); }

protected:
    void OnCreated() override { Reference = this; }
};
