#pragma once

// Messages about the local player's cards and points.

#include <QVector3D>

#include "match/records/RecordTypes.h"

/// "playCard", "comboPlayed" and "cloneCard".
struct PCData {
    bool playCard = false, myCard = false;
    int cardIndex = 0, playedOrder = 0, playedId = 0;
    /// The totals after the play.
    int recruit = 0, attack = 0;
    MaybeText cardName;
    /// No card is played: the played card at `cardIndex` takes the face of `cardName`.
    bool doppelGanger = false;
    QString reason;
    Numbers comboCard;
    QString comboType;
    bool comboPlayed = false;
    /// The card does not stay in the played row.
    bool returnToStack = false;
    MaybeFigures alliesDeckCount;
    /// The totals above that could not be read, which leave those on show.
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(PCData, (),
                      (playCard, myCard, cardIndex, playedOrder, playedId, recruit, attack, cardName, doppelGanger,
                       reason, comboCard, comboType, comboPlayed, returnToStack, alliesDeckCount))

struct PlayAllData {
    bool playAll = false, unplayableCards = false, cantPlayAll = false;
};
BOOST_DESCRIBE_STRUCT(PlayAllData, (), (playAll, unplayableCards, cantPlayAll))

/// "drawCard".
struct DCData {
    bool drawCard = false;
    MaybeCardRow cards;
};
BOOST_DESCRIBE_STRUCT(DCData, (), (drawCard, cards))

struct ReceiveCardFromPlayerData {
    bool receiveCardFromPlayer = false;
    QString cardName;
};
BOOST_DESCRIBE_STRUCT(ReceiveCardFromPlayerData, (), (receiveCardFromPlayer, cardName))

/// "newHand" and "clearDiscard".
struct NHData {
    bool newHand = false;
    CardRow handData;
    int recruit = 0, attack = 0;
    bool cleardiscard = false;
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(NHData, (), (newHand, handData, recruit, attack, cleardiscard))

struct KOData {
    bool koCard = false;
    /// "hand" or "discard".
    QString koFrom;
    QString cardName;
    int cardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(KOData, (), (koCard, koFrom, cardName, cardIndex))

/// "destroyCard" and "discardCard". Each index of an array applies to what the ones before it have left.
struct DestroyCard {
    bool destroyCard = false;
    int cardIndex = 0;
    /// "hand", "discard", "played" or "hq".
    QString location;
    MaybeNumbers handIndices, playedIndices, discardIndices, hqIndicies;
};
BOOST_DESCRIBE_STRUCT(DestroyCard, (),
                      (destroyCard, cardIndex, location, handIndices, playedIndices, discardIndices, hqIndicies))

struct ReorderHandData {
    CardRow hand;
};
BOOST_DESCRIBE_STRUCT(ReorderHandData, (), (hand))

struct ResetDoppelGanger {
    bool resetDoppelGanger = false;
    int cardIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ResetDoppelGanger, (), (resetDoppelGanger, cardIndex))

struct PlayerAttackRecruitData {
    bool updateAttackRecruit = false;
    int recruit = 0, attack = 0;
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(PlayerAttackRecruitData, (), (updateAttackRecruit, recruit, attack))

/// The totals after a cheat.
struct DebugCheats {
    int addAttack = 0, addRecruit = 0;
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(DebugCheats, (), (addAttack, addRecruit))

struct WellSpentData {
    bool wellSpent = false;
};
BOOST_DESCRIBE_STRUCT(WellSpentData, (), (wellSpent))

struct RestCheck {
    bool restCheck = false;
};
BOOST_DESCRIBE_STRUCT(RestCheck, (), (restCheck))

struct Teleport {
    bool teleport = false;
    int index = 0;
};
BOOST_DESCRIBE_STRUCT(Teleport, (), (teleport, index))

/// A point of the board, as messages write it.
struct BoardPoint {
    float x = 0, y = 0, z = 0;

    static BoardPoint Of(QVector3D point) { return {point.x(), point.y(), point.z()}; }
    operator QVector3D() const { return {x, y, z}; }
};
BOOST_DESCRIBE_STRUCT(BoardPoint, (), (x, y, z))

/// Cards that fly to the discard pile.
struct AddToDiscard {
    QString cardName;
    int numOfCard = 0;
    BoardPoint startPosition;
    /// The HQ space that the card leaves, or -1.
    int hqIndex = 0;
};
BOOST_DESCRIBE_STRUCT(AddToDiscard, (), (cardName, numOfCard, startPosition, hqIndex))

struct AddToVictory {
    int amountAdded = 0;
    /// By seat; -1 is one that could not be read.
    MaybeFigures victory;
    bool addToVictory = false;
    Names cardNames;
};
BOOST_DESCRIBE_STRUCT(AddToVictory, (), (amountAdded, victory, addToVictory, cardNames))
