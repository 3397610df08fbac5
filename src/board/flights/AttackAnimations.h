#pragma once

#include "board/motion/CardAnimation.h"

/// The wind-up of an attack; its end sends the request, or asks for a tactic. Only one runs at a time.
class CardAttack : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline List<Ref<CardAttack>> cardAttacksInGame;

    using CardAnimation::Initialize;
    /// A city or HQ space, or 5 for the mastermind.
    void Initialize(int i);

protected:
    void OnEnabled() override { cardAttacksInGame.push_back(this); }
    void OnDisabled() override { cardAttacksInGame.Remove(this); }
    void OnFinished() override;
};

/// Knocks the card about with a number of hits.
class CardAttackSuccess : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    int attackAmount = 1;
    /// Seconds to wait before each hit.
    List<float> hitTimes;
    float timer = 0;
    /// Hits shown so far.
    int index = 0;
    QString hitFlash = "Prefabs/HitFlash";

    using CardAnimation::Initialize;
    void Initialize() override { Initialize(1); }
    void Initialize(int attackCount);

protected:
    void OnFrame() override;

private:
    void Hit();
};

/// A villain lunges at the player, and stays there.
class CardVillainsAttack : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize() override;
    void AnimationEvent(int i) override;

protected:
    void OnFinished() override {}
};

/// It falls back to a place, where it takes a hit.
class CardVillainsAttackReturn : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    using CardAnimation::Initialize;
    void Initialize(QVector3D spawnpos) { Animate(spawnpos); }

protected:
    void OnFinished() override;
};
