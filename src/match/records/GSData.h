#pragma once

// The snapshot of a whole match.

#include "match/records/RecordTypes.h"

/// An ally pile.
struct alliesData {
    QString name;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(alliesData, (), (name, count))

/// Someone who starts or stops watching the match.
struct SpectatorStruct {
    bool leave = false, join = false;
    QString username;
};
BOOST_DESCRIBE_STRUCT(SpectatorStruct, (), (leave, join, username))

/// The cosmetics and ranks that the players bring, by seat.
struct SeatLooks {
    SpaceNumbers cardBackIDs, gameBoardIDs, avatarIDs, avatarFramesIDs, levels, prestige, attackEffects, recruitEffects;
};
BOOST_DESCRIBE_STRUCT(SeatLooks, (),
                      (cardBackIDs, gameBoardIDs, avatarIDs, avatarFramesIDs, levels, prestige, attackEffects,
                       recruitEffects))

/// What can be paid for, and the costs that effects have changed; sent only for a reconnect.
struct ResumedCosts {
    MaybeSpaceFlags canAttack, canRecruit;
    SpaceFlags canAttackHQ;
    Figures adjustedAttack, adjustedRecruit, adjustedAttackHQ;
};
BOOST_DESCRIBE_STRUCT(ResumedCosts, (),
                      (canAttack, canRecruit, canAttackHQ, adjustedAttack, adjustedRecruit, adjustedAttackHQ))

/// Starts a match ("gameSetup"), opens its first turn ("firstTurn") and rebuilds it after a reconnect.
struct GSData : SeatLooks, ResumedCosts, HeldVillagers {
    QString gameType;
    bool isSpectator = false, firstTurn = false, refreshGameState = false;
    QString mastermind;
    int scheme = 0;
    QString officer;
    /// Their counts and glows go by the place of each pile.
    std::optional<json::Slots<alliesData>> allies;
    CardRow handData;
    /// A seat's id is the index of its name here.
    SpaceNames usernames;
    int turn = 0, recruit = 0, attack = 0;
    Figures vp;
    SpaceNames hq;
    MaybeCardRow played;
    QString villainDraw;
    SpaceNames city;
    MaybeSpaceNumbers bystanders;
    MaybeSpaceNames cityHero;
    MaybeSpaceNumbers darkPortals, destroyedCity;
    MaybeSpaceNames vorrakVillains;
    MaybeSpaceNumbers vorrakAttack;
    int masterBystanders = 0;
    MaybeSpaceNumbers hqBystanders;
    MaybeSpaceNames capturedCards;
    float turnTimer = 0;
    bool pause = false;
    CardRow discard;
    int hDeckCount = 0, vDeckCount = 0, tacticsCount = 0, schemeCount = 0, matchId = 0;
    Figures pDeckCounts;
    int evilWinsStatus = 0;
    QString evilWinsCondition;
    bool restCheck = false, teleport = false;
    /// The player's emotes, which a request names by their place.
    Figures emotes;
    bool campaign = false, tutorial = false;
    int tutorialIndex = 0;
    bool activePrompts = false;
    /// The threshold of each star.
    Figures starVPs;
    int energy = 0;
    List<SpectatorStruct> spectators;
    int score = 0;
    bool enablePowerUp = false;
    /// The figures above that were given but could not be read: the board shows none for them.
    json::Unread unread;
};
BOOST_DESCRIBE_STRUCT(GSData, (SeatLooks, ResumedCosts, HeldVillagers),
                      (gameType, isSpectator, firstTurn, refreshGameState, mastermind, scheme, officer, allies,
                       handData, usernames, turn, recruit, attack, vp, hq, played, villainDraw, city, bystanders,
                       cityHero, darkPortals, destroyedCity, vorrakVillains, vorrakAttack, masterBystanders,
                       hqBystanders, capturedCards, turnTimer, pause, discard, hDeckCount, vDeckCount, tacticsCount,
                       schemeCount, matchId, pDeckCounts, evilWinsStatus, evilWinsCondition, restCheck, teleport,
                       emotes, campaign, tutorial, tutorialIndex, activePrompts, starVPs, energy, spectators, score,
                       enablePowerUp))
