/*
 * Holds the server's messages about private lobbies as plain records, described with
 * Boost.Describe so that JSON can be read into them by member name. A new member must therefore
 * also be added to its struct's describe line.
 */
#pragma once

// What the servers say about private lobbies.

#include "match/records/RecordTypes.h"

struct fromStruct {
    QString from, lobbyId;
};
BOOST_DESCRIBE_STRUCT(fromStruct, (), (from, lobbyId))

struct PrivateMatchInviteStruct {
    fromStruct privateMatchInvite;
};
BOOST_DESCRIBE_STRUCT(PrivateMatchInviteStruct, (), (privateMatchInvite))

struct MatchSettingsStruct {
    int mastermind = 0, scheme = 0;
    bool tournament = false;
};
BOOST_DESCRIBE_STRUCT(MatchSettingsStruct, (), (mastermind, scheme, tournament))

/// "privateLobbyCreated" and "privateMatchSettings".
struct PrivateMatchSettingsStruct {
    QString lobbyId, round;
    bool tournament = false;
    MatchSettingsStruct privateMatchSettings;
};
BOOST_DESCRIBE_STRUCT(PrivateMatchSettingsStruct, (), (lobbyId, round, tournament, privateMatchSettings))

/// By seat. A bot's name is "bot".
struct playersStruct {
    // The two lists run in parallel: the same index means the same seat.
    SpaceNames players, avatars;
};
BOOST_DESCRIBE_STRUCT(playersStruct, (), (players, avatars))

struct PrivateMatchUpdateStruct {
    playersStruct privateMatchUpdate;
};
BOOST_DESCRIBE_STRUCT(PrivateMatchUpdateStruct, (), (privateMatchUpdate))

struct friendOnlineStatusStruct {
    // Serves both reports: an arrival is read from `friendOnline` and `avatar`, a departure from
    // `friendOffline`.
    QString friendOnline, friendOffline, avatar;
};
BOOST_DESCRIBE_STRUCT(friendOnlineStatusStruct, (), (friendOnline, friendOffline, avatar))
