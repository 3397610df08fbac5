#pragma once

#include "board/motion/CardAnimation.h"
#include "engine/picture/Sprite.h"

/// The player's deck, which slides in to show cards from its top. Its own object is its rig: see PlayerDeck.qml.
class CardPlayerDeck : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<CardPlayerDeck> Reference;

    /// The cards shown from the deck, and those shown as already in the hand.
    List<Ref<SceneObject>> drawCards, handCards;
    /// The places of the row, which its choice cards register.
    List<QVector3D> originalPositions;

    void AddCard(SceneObject* card) { drawCards.push_back(card); }
    void AddCardToHand(SceneObject* card);
    Q_INVOKABLE void ShowDeck();
    Q_INVOKABLE void HideDeck();
    void ReturnCardsToDeck();
    void CardReturned(SceneObject* card);
    void ApplyActionsToCards(int /*promptNum*/) { drawCards.clear(); }
    /// Moves a card one place "left" or "right" in the row.
    void MoveCards(SceneObject* card, const QString& moveDirection);
    void AnimationEvent(int i) override;

protected:
    void OnCreated() override;
    void OnStarted() override { SetCardBack(); }
};

/// From the deck to its place in the row.
class CardPlayerDeckDraw : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Such as "2of3".
    QString animAppend;

    using CardAnimation::Initialize;
    /// `index` counts from 1.
    void Initialize(int index, int total);
};

/// Back onto the deck, where it is destroyed.
class CardPlayerDeckPutBack : public CardAnimation {
    Q_OBJECT
    QML_ELEMENT
public:
    void Initialize() override;

protected:
    void OnFinished() override;
};

/// Turns a card over on its way to a place; later cards of a deal wait longer and fly slower.
class CardDrawFlip : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    QVector3D originalPos;
    float startTime = 0, index = 0;
    Ref<SceneObject> cardDrawFlip;
    List<float> numbers;
    Ref<ClipPlayer> anim;
    Sprite cardBackTexture;

    /// `i` is the card's place in the deal, 0 to 4.
    void Initialize(QVector3D pos, int i, const Sprite& cardBack);
    void Animate();

protected:
    void OnFrame() override;
};
