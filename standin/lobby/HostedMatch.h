#pragma once

#include <QList>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <memory>
#include <vector>

#include "standin/match/Match.h"

namespace standin {

class Server;
struct Account;

/// A match together with the people round it.
struct HostedMatch {
    enum class Presence { Here, Away, Gone };
    struct Player {
        Account* account;
        int seat;
        Presence presence = Presence::Here;
        /// The match's last words to the seat, "stats" and "gameOver", for a client that was cut off as it ended.
        std::vector<boost::json::object> closing;
    };

    int Id() const { return match->Setup().matchId; }
    bool IsOver() const { return match->Outcome().has_value(); }
    /// Running, and nobody at the table minds.
    bool IsWatchable() const;
    bool Has(Presence presence) const;

    /// The players who are here, then the spectators.
    QList<Account*> Present() const;

    /// Null for anyone who has no seat or has left it for good.
    Player* PlayerOf(const Account& account);
    Player* PlayerAt(int seat);

    /// A start record gets the list of spectators on its way out, and the card skins go ahead of it.
    void Send(const Account& account, boost::json::object message) const;
    void SendToSpectators(const boost::json::object& message) const;
    void SendToAll(const boost::json::object& message) const;

    Server& server;
    std::unique_ptr<Match> match;
    QList<Player> players;
    QList<Account*> spectators;
    boost::json::array chat;
    double idleSeconds = 0;  ///< For how long it has been over, or waiting with nobody at the table.
};

}  // namespace standin
