#pragma once

#include <boost/json/object.hpp>
#include <functional>
#include <memory>
#include <vector>

#include "standin/Connection.h"

namespace standin {

class Server;
class Topic;
struct HostedMatch;
struct MatchOutcome;
struct MatchSetup;

/// What a signed-in player asked, and the way back.
struct Request {
    void Reply(const boost::json::object& message) const { connection.Send(message); }
    /// The client shows only the refusals whose wording it knows. Use `Explain` for any other.
    void Refuse(const char* error) const;
    void Explain(const char* title, const QString& message) const;

    Connection& connection;
    Account& account;
    const boost::json::object& body;
};

/// A row of a topic's table. The pattern lists what a request must hold: `flag` for a true flag and `key=value` for
/// a value. Of the rows that fit, the one with the longest pattern answers.
struct Route {
    template <class T>
    Route(Link link, const char* pattern, void (T::*method)(const Request&))
        : link(link),
          pattern(pattern),
          answer([method](Topic& topic, const Request& request) { (static_cast<T&>(topic).*method)(request); }) {}

    Link link;
    const char* pattern;
    std::function<void(Topic&, const Request&)> answer;
};

/// A player's part in a match that has just ended.
struct MatchPlayed {
    Account& account;
    const MatchSetup& setup;
    const MatchOutcome& outcome;
    int seat;
};

/// One subject that the servers deal with: its requests, its state, and its part in what happens elsewhere.
/// To add one, derive from this and list it in Topics.cpp.
class Topic {
public:
    explicit Topic(Server& server) : server_(server) {}
    virtual ~Topic() = default;

    virtual std::vector<Route> Routes() const { return {}; }
    virtual void Tick(double /*seconds*/) {}

    virtual void OnSignedIn(Account&, Link) {}
    virtual void OnSignedOut(Account&, Link) {}
    /// The player turns to another match, and gives up any place in a queue, a lobby or a match.
    virtual void OnWithdrawn(Account&) {}
    /// A match has begun or ended, or a player has left it.
    virtual void OnMatchChanged(HostedMatch&) {}
    /// The account is saved afterwards, and `gameOver` goes to the player.
    virtual void OnMatchPlayed(const MatchPlayed&, boost::json::object& /*gameOver*/) {}
    /// Adds the profile's keys that are worked out rather than stored.
    virtual void CompleteProfile(Account&, boost::json::object& /*profile*/) {}

protected:
    Server& server_;
};

/// Every topic, in the order in which they hear of events.
std::vector<std::unique_ptr<Topic>> MakeTopics(Server& server);

}  // namespace standin
