#pragma once

#include <QString>
#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <optional>

#include "standin/Connection.h"

namespace standin {

struct MatchSetup;

struct Options {
    /// Clients dial port 3000 on both servers, so each needs an address of its own.
    QString masterAddress = "127.0.0.1";
    QString gameAddress = "127.0.0.2";
    quint16 httpPort = 8080;  ///< On the master's address; 0 takes any free one.

    QString dataDir;  ///< Without one, accounts live only in memory.
    QString packDir;  ///< The pictures for bundles and news; by default the resource pack of this build.

    std::optional<std::uint32_t> seed;  ///< Makes lobbies and matches repeatable. Tokens and salts stay random.
    std::optional<double> startTime;    ///< Seconds since 1970 at which the clock starts; by default now.
    double queueSeconds = 10;           ///< How long a queue waits for people before bots fill the seats.
    int passwordRounds = 50'000;        ///< Tests lower it to save time.

    /// Obeys the developer tools: cheats in matches, on progress and on the connections.
    bool allowCheats = false;
    /// Has the last word on every match before it is dealt.
    std::function<void(MatchSetup&)> adjustMatch;
    /// Sees every request on the two connections, client logs and secrets included.
    std::function<void(Link, const boost::json::object& request)> onRequest;
};

/// Switches that provoke a client's troubles. Lock-outs and bans are an account's own: see `Account`.
struct Faults {
    bool webDown = false;        ///< Every HTTP path answers 503.
    bool maintenance = false;    ///< The version check and the sign-in say that the servers are closed.
    bool oldVersion = false;     ///< The version check asks for an update.
    bool serversFull = false;    ///< The master has no game server to offer.
    bool stalledSignIn = false;  ///< The connections stay alive but never confirm a sign-in.
    /// A slow server: a signed-in player's requests are heard but answered only by `Server::AnswerHeld`.
    bool holdAnswers = false;
    QString redirect;  ///< The version check sends clients to this base address.
};

}  // namespace standin
