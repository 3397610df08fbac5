#pragma once

// Messages about queues, emotes and the shops.

#include "match/records/RecordTypes.h"

/// "foundGame".
struct QueueValidation {
    bool success = false, foundGame = false;
};
BOOST_DESCRIBE_STRUCT(QueueValidation, (), (success, foundGame))

struct QueueSuccess {
    bool queueSuccess = false;
    /// 0 for a quick match, 2 for the gauntlet.
    int lobbyType = 0;
    int playersInLobby = 0;
    /// Seconds since 1970, or 0 while no start is set.
    qint64 matchStartTime = 0;
};
BOOST_DESCRIBE_STRUCT(QueueSuccess, (), (queueSuccess, lobbyType, playersInLobby, matchStartTime))

struct GameSearching {
    bool gauntletSearching = false;
};
BOOST_DESCRIBE_STRUCT(GameSearching, (), (gauntletSearching))

struct TournamentData {
    bool tournamentDenied = false;
};
BOOST_DESCRIBE_STRUCT(TournamentData, (), (tournamentDenied))

struct ReceiveEmote {
    int emote = 0, playerIndex = 0;
};
BOOST_DESCRIBE_STRUCT(ReceiveEmote, (), (emote, playerIndex))

struct GetGoldForRefillData {
    bool getGoldForRefill = false;
};
BOOST_DESCRIBE_STRUCT(GetGoldForRefillData, (), (getGoldForRefill))

struct BurnAllResponse {
    int silverAmount = 0;
};
BOOST_DESCRIBE_STRUCT(BurnAllResponse, (), (silverAmount))

/// "viewItem".
struct ViewItemRecieve {
    /// Copies owned, or empty where they are not counted.
    QString cardCount;
    int burnCost = 0;
    Numbers heroPieces, heroPiecesTotal;
    bool defaultItem = false;
    QString chestName, reason;
    bool available = false;
    QString itemName, rarity;
};
BOOST_DESCRIBE_STRUCT(ViewItemRecieve, (),
                      (cardCount, burnCost, heroPieces, heroPiecesTotal, defaultItem, chestName, reason, available,
                       itemName, rarity))

/// "burnItem".
struct BurnItemRecieve {
    int burnCost = 0, cardCount = 0;
};
BOOST_DESCRIBE_STRUCT(BurnItemRecieve, (), (burnCost, cardCount))

/// One of the shop's deals.
struct DealData {
    int cost = 0;
    QString url, title, description;
};
BOOST_DESCRIBE_STRUCT(DealData, (), (cost, url, title, description))
