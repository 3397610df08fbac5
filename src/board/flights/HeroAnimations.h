#pragma once

#include "board/motion/CardAnimation.h"

/// From the hero deck into an HQ space.
class CardDrawHero : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    using CardAnimation::Initialize;
    void Initialize(int i, bool singleDraw);
    void AnimationEvent() override { PlayMovementSound("cardSlide3"); }

protected:
    void OnFinished() override;

private:
    Routine Deal(int space, float delay);
};

/// The wind-up of a recruit; its end sends the request.
class CardRecruit : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    using CardAnimation::Initialize;
    /// An HQ space, or 5 for the officer.
    void Initialize(int i) { Animate(i); }

protected:
    void OnFinished() override;
};

/// A recruited card goes to the discard pile.
class CardRecruitSuccess : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize() override;

protected:
    void OnFinished() override;
};

/// Lifts a card out of the hand and, a moment later, asks to play it.
class CardPlayHand : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline int countInScene = 0;

    float timer = 0;
    SETTING(float, timeLimit) = 0.25f;
    bool playedCard = false;

    void PlayCard();
    /// Lets go of the card at once, for a play that the server has confirmed.
    void Destroy() { Release(); }

protected:
    void OnEnabled() override { ++countInScene; }
    void OnDisabled() override { --countInScene; }
    void OnFrame() override;
    void OnFinished() override;
};

/// A revealed card flies to the pile button and is destroyed.
class CardAddToDiscard : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnFinished() override;
};

/// The same, dropped from where it lies.
class CardDropToDiscard : public CardAddToDiscard {
    Q_OBJECT
    QML_ELEMENT
};

/// A revealed card is knocked out and destroyed.
class CardKO : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnFinished() override;
};
