#pragma once

#include "board/motion/CardAnimation.h"

// How cards leave the villain deck, enter the city and escape from it.

/// From the villain deck to the middle of the screen, where it stays.
class CardShowVillainDraw : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
};

/// From the villain deck into the city.
class CardDrawVillain : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    void AnimationEvent() override { ShakeView(); }

protected:
    void OnFinished() override;
};

/// Springs out of the villain deck. The component stays, as the mark by which later steps find the card.
class CardAmbush : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    void AnimationEvent() override { ShakeView(); }

protected:
    void OnFinished() override;
};

/// Steps aside, and waits in its rig for the next step to take it.
class CardAmbushToCorner : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnFinished() override {}
};

/// From that corner into the first city space.
class CardAmbushCornerToCity : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
protected:
    void OnFinished() override;
};

/// From wherever it is into the first city space.
class CardPlaceAmbush : public CardAmbushCornerToCity {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize() override;
};

/// From being shown into the first city space, whose entry it becomes.
class CardAmbushToCity : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize() override;
    void AnimationEvent() override { PlayMovementSound("cardSlide3"); }

protected:
    void OnFinished() override;
};

/// The mastermind comes forward and strikes.
class CardMasterStrikeDraw : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize() override;
    void AnimationEvent(int i) override;
};

/// The scheme comes forward and twists.
class CardSchemeTwistDraw : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize() override;

protected:
    void OnFinished() override;
};

/// A villain flees its city space and is destroyed.
class CardVillainEscape : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    using CardAnimation::Initialize;
    void Initialize(int index) { Animate(index); }
    void AnimationEvent(int i) override;

protected:
    void OnFinished() override;
};

/// A villager is dragged after the villain, silently.
class CardVillainEscapeBystander : public CardVillainEscape {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize(float startTime);
    void AnimationEvent(int /*i*/) override {}
};
