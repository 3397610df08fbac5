#pragma once

#include "board/motion/CardAnimation.h"

class CardTexture;

/// A villager flies under a villain or the mastermind. The card is then destroyed; the board shows its own.
class CardPlaceBystander : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    /// The city's villager counts to show on arrival. The caller sets them.
    List<int> bystanders;
    bool mastermind = false;
    int masterBystanderCount = 0;
    bool tactic = false;

    using CardAnimation::Initialize;
    void Initialize(int index);
    void Initialize(int index, const List<int>& /*bystanderList*/) { Initialize(index); }
    void InitializeMastermind(int bystanderCount);
    void InitializeMastermindTactic();
    void PlayAudio() { PlayMovementSound("card_Play_01"); }
    void AnimationEvent(int i) override;

protected:
    void OnFinished() override;
};

/// The same, to a villain in the HQ.
class CardPlaceBystanderHQ : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    List<int> bystanders;
    int index = 0;

    using CardAnimation::Initialize;
    void Initialize(int i, const List<int>& hqBystanders);
    void AnimationEvent() override;

protected:
    void OnFinished() override;
};

/// A rescued villager is shown and brings its victory points.
class CardGetVillager : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    QString victoryPoints, playerId;
    OPTIONAL_LINK(CardTexture, cardTexture);

    Q_INVOKABLE void SetPoints(const QString& points) { victoryPoints = points; }
    Q_INVOKABLE void SetId(const QString& id) { playerId = id; }
    Q_INVOKABLE void SetImage(const QString& cardName);
    void AnimationEvent(int i) override;
};
