#pragma once

// The server's answers to attacks and recruits, and what else steers a turn.

#include "match/records/RecordTypes.h"

/// "attackResponse".
struct ARData : HeldVillagers {
    bool attackResponse = false;
    int prompt = 0;
    /// The card that was attacked, which for the mastermind is the tactic.
    QString abilityData;
    int attack = 0;
    SpaceNames city;
    MaybeSpaceNumbers bystanders;
    MaybeSpaceNames cityHero;
    /// "city", "mastermind" or "add".
    QString attackType;
    /// By seat; -1 is one that could not be read.
    MaybeFigures victory;
    int amountAdded = 0, masterBystanders = 0, recruit = 0, cardIndex = 0;
    MaybeText reason;
    int tacticsCount = 0, executeAfterPrompt = 0;
    bool forceDebug = false, used = false;
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(ARData, (HeldVillagers),
                      (attackResponse, prompt, abilityData, attack, city, bystanders, cityHero, attackType, victory,
                       amountAdded, masterBystanders, recruit, cardIndex, reason, tacticsCount, executeAfterPrompt,
                       forceDebug, used))

/// "recruitResponse".
struct RRData {
    bool recruitResponse = false;
    int recruit = 0;
    /// The card that refills the space.
    MaybeText hqCard;
    int index = 0;
    /// Negative when the message gives no count.
    int hDeckCount = -1;
    QString cardName;
    /// The server chose the card for the player.
    bool botChoice = false;
    QString reason;
    MaybeFigures alliesDeckCount;
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(RRData, (),
                      (recruitResponse, recruit, hqCard, index, hDeckCount, cardName, botChoice, reason,
                       alliesDeckCount))

struct RevealData {
    MaybeText revealCard;
    int prompt = 0;
    QString owner;
    float timer = 0;
    QString location;
};
BOOST_DESCRIBE_STRUCT(RevealData, (), (revealCard, prompt, owner, timer, location))

struct PauseTime {
    bool pause = false;
    int time = 0;
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(PauseTime, (), (pause, time))

/// What the points of the moment can pay for.
struct CanAttackOrRecruit {
    SpaceFlags canAttack, canRecruit, canAttackHQ;
};
BOOST_DESCRIBE_STRUCT(CanAttackOrRecruit, (), (canAttack, canRecruit, canAttackHQ))

/// By seat.
struct VictoryPoints {
    MaybeFigures victoryPoints;
};
BOOST_DESCRIBE_STRUCT(VictoryPoints, (), (victoryPoints))

struct EvilWinsData {
    int evilWinsStatus = 0;
    QString evilWinsCondition;
};
BOOST_DESCRIBE_STRUCT(EvilWinsData, (), (evilWinsStatus, evilWinsCondition))

struct SpectatorQuitStruct {
    QString reason;
};
BOOST_DESCRIBE_STRUCT(SpectatorQuitStruct, (), (reason))
