#pragma once

// The messages that the prompt factory and the client steps read.

#include "match/records/RecordTypes.h"

struct AddTacticToMastermindData {
    int tacticsCount = 0;
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(AddTacticToMastermindData, (), (tacticsCount))

/// "nextTurn".
struct NTData {
    bool nextTurn = false;
    int playerTurn = 0;
    QString villainDraw;
    SpaceNames city;
    MaybeSpaceNumbers bystanders;
    MaybeSpaceNames cityHero;
    MaybeSpaceNumbers darkPortals;
    MaybeSpaceNames vorrakVillains;
    MaybeSpaceNumbers vorrakAttack;
    int masterBystanders = 0;
    float turnTimer = 0;
    MaybeCardRow discard;
    int hDeckCount = 0, vDeckCount = 0, schemeCount = 0, MasterCount = 0, escapedCount = 0;
    Figures pDeckCounts;
    int tacticsCount = 0, evilWinsStatus = 0;
    QString evilWinsCondition;
    bool restCheck = false;
    /// The figures above that were given but could not be read: the board keeps the ones it shows.
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(NTData, (),
                      (nextTurn, playerTurn, villainDraw, city, bystanders, cityHero, darkPortals, vorrakVillains,
                       vorrakAttack, masterBystanders, turnTimer, discard, hDeckCount, vDeckCount, schemeCount,
                       MasterCount, escapedCount, pDeckCounts, tacticsCount, evilWinsStatus, evilWinsCondition,
                       restCheck))

struct VillainEscapeData {
    bool villainEscape = false, withVillager = false;
    int evilWinsEscapes = 0, evilWinsTotal = 0;
    /// -1 for a card that never entered the city.
    int villainIndex = 0;
    QString villainName;
};
BOOST_DESCRIBE_STRUCT(VillainEscapeData, (),
                      (villainEscape, withVillager, evilWinsEscapes, evilWinsTotal, villainIndex, villainName))

/// A villain takes a hero from the HQ.
struct CaptureHostageData {
    bool captureHostage = false;
    int hqIndex = 0, cityIndex = 0;
};
BOOST_DESCRIBE_STRUCT(CaptureHostageData, (), (captureHostage, hqIndex, cityIndex))

struct DisplayPromptMessage {
    QString cardName;
    MaybeNames cardNames;
    QString message;
};
BOOST_DESCRIBE_STRUCT(DisplayPromptMessage, (), (cardName, cardNames, message))

struct MasterStrikeData {
    bool masterstrike = false;
};
BOOST_DESCRIBE_STRUCT(MasterStrikeData, (), (masterstrike))

/// The board after an ambush, carried inside a prompt.
struct AmbushData {
    QString fullMessage;
    bool ambush = false, ambushEnd = false;
    QString cardName;
    int prompt = 0;
    QString from;
    int iterations = 0;
    Names discard;
    SpaceNames city;
    MaybeSpaceNumbers bystanders;
    MaybeSpaceNames cityHero;
    QString villainDraw;
    int masterBystanders = 0;
    MaybeSpaceNumbers vorrakAttack;
    int hDeckCount = 0, vDeckCount = 0;
    bool captureHostage = false;
    int cityIndex = 0, hqIndex = 0;
    bool updateHq = false;
    /// Each card goes to the HQ space of the same place in `index`.
    SpaceNames hqCard;
    Figures index;
    QString revealCard, owner;
};
BOOST_DESCRIBE_STRUCT(AmbushData, (),
                      (fullMessage, ambush, ambushEnd, cardName, prompt, from, iterations, discard, city, bystanders,
                       cityHero, villainDraw, masterBystanders, vorrakAttack, hDeckCount, vDeckCount, captureHostage,
                       cityIndex, hqIndex, updateHq, hqCard, index, revealCard, owner))

/// The city after a draw from the villain deck.
struct VillainDeckDraw : HeldVillagers {
    bool villainDeckDraw = false;
    SpaceNames city;
    MaybeSpaceNumbers bystanders;
    MaybeSpaceNames cityHero;
    QString villainDraw;
    int masterBystanders = 0, hDeckCount = 0, vDeckCount = 0;
    MaybeSpaceNumbers vorrakAttack;
};
BOOST_DESCRIBE_STRUCT(VillainDeckDraw, (HeldVillagers),
                      (villainDeckDraw, city, bystanders, cityHero, villainDraw, masterBystanders, hDeckCount,
                       vDeckCount, vorrakAttack))

/// The draw that opens a turn, taken from the record of that turn.
template <class Turn>
VillainDeckDraw VillainDrawOf(const Turn& turn) {
    return {{},
            false,
            turn.city,
            turn.bystanders,
            turn.cityHero,
            turn.villainDraw,
            turn.masterBystanders,
            turn.hDeckCount,
            turn.vDeckCount,
            turn.vorrakAttack};
}

struct FightData {
    MaybeText cardName;
};
BOOST_DESCRIBE_STRUCT(FightData, (), (cardName))

struct FeastData {
    QString feastCard, cardSource;
};
BOOST_DESCRIBE_STRUCT(FeastData, (), (feastCard, cardSource))

/// "schemeTwist" and "setHq".
struct SchemeTwist {
    QString scheme;
    MaybeSpaceNames hq;
    MaybeFigures koIndices;
    /// The one HQ space that gets a new card, or -1.
    int newIndex = -1;
    int schemeCount = 0, hDeckCount = 0;
};
BOOST_DESCRIBE_STRUCT(SchemeTwist, (), (scheme, hq, koIndices, newIndex, schemeCount, hDeckCount))

/// New cards for the HQ spaces in `index`.
struct UpdateHQData {
    bool updateHq = false;
    /// Each card goes to the HQ space of the same place in `index`.
    SpaceNames hqCard;
    Figures index;
    int hDeckCount = 0;
    MaybeSpaceNames cityHero;
    bool clientPrompt = false;
};
BOOST_DESCRIBE_STRUCT(UpdateHQData, (), (updateHq, hqCard, index, hDeckCount, cityHero, clientPrompt))

struct UpdateCityData : HeldVillagers {
    MaybeSpaceNames city;
    MaybeSpaceNumbers bystanders;
    MaybeSpaceNames vorrakVillains;
    MaybeSpaceNumbers vorrakAttack;
    MaybeSpaceNames cityHero;
};
BOOST_DESCRIBE_STRUCT(UpdateCityData, (HeldVillagers), (city, bystanders, vorrakVillains, vorrakAttack, cityHero))

struct DestroyCardPrompt {
    QString location;
    int cardIndex = 0;
    /// Each card goes to the HQ space of the same place in `index`.
    SpaceNames hqCard;
    Figures index;
    int hDeckCount = 0;
};
BOOST_DESCRIBE_STRUCT(DestroyCardPrompt, (), (location, cardIndex, hqCard, index, hDeckCount))

struct DiscardHand {
    bool discardHand = false;
};
BOOST_DESCRIBE_STRUCT(DiscardHand, (), (discardHand))

struct EndTurnWaitingData {
    bool endTurnWaiting = false;
    QString displayText, card;
};
BOOST_DESCRIBE_STRUCT(EndTurnWaitingData, (), (endTurnWaiting, displayText, card))

struct FocusResponseData {
    QString displayText;
    bool focusResponse = false;
};
BOOST_DESCRIBE_STRUCT(FocusResponseData, (), (displayText, focusResponse))
