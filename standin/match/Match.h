#pragma once

#include "standin/match/MatchOutcome.h"
#include "standin/match/MatchSetup.h"
#include "standin/match/MatchView.h"

#include <boost/json/object.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace standin {

class CardLibrary;

/// What a match needs of the server that runs it. Only `toSeat` is required. The callbacks run
/// inside the match's own methods, so they must neither call its mutators nor destroy it.
struct MatchHost {
    /// Never called for a bot or for a seat that has quit.
    std::function<void(int seat, const boost::json::object& message)> toSeat;
    std::function<void(const boost::json::object& message)> toSpectators;

    /// Adds experience and rewards to a seat's "gameOver" message just before it is sent.
    std::function<void(int seat, const MatchOutcome&, boost::json::object& gameOver)> reward;

    /// Takes one power-up from the seat's account; false when it has none.
    std::function<bool(int seat, const QString& powerUp)> spendPowerUp;
};

/// One match, from the deal to the results: requests go in, messages come out. It knows nothing of
/// sockets, accounts or clocks. Chat, emotes and the list of spectators are the host's business.
class Match {
public:
    using Reply = std::function<void(const boost::json::object& message)>;

    /// Deals the cards and sends nothing. `cards` must outlive the match.
    Match(const CardLibrary& cards, MatchSetup setup, MatchHost host);
    ~Match();

    /// Sends "gameSetup" and "foundGame" to every player. The first turn opens once all their
    /// boards have asked for the piles, or after a grace period.
    void Start();

    /// Answers a seat's `{"game":true,...}` request. False when it is not one that matches know.
    bool Handle(int seat, const boost::json::object& request);

    /// Answers what a spectator may ask: the piles and the score.
    bool HandleSpectator(const boost::json::object& request, const Reply& reply) const;

    /// The only source of time: bots move and timers run out here. Call it several times a second.
    void Tick(double seconds);

    /// Sends a returning player "gameSetup" and "resumeGame". What happens next, and any open question,
    /// follows once its board has asked for the active prompts.
    void Resume(int seat);

    /// The "gameSetup" message for a new spectator. The host follows it with "resumeGame", which
    /// makes the client build a match in progress.
    boost::json::object SpectatorSetup() const;

    /// A bot takes the seat over. The match is abandoned when the last player has gone.
    void Quit(int seat);

    /// Set once the match is over; the host may then drop it.
    const std::optional<MatchOutcome>& Outcome() const;

    const MatchSetup& Setup() const;
    MatchView View() const;

    /// The request that a bot would send in this seat now: its answer to the open question, or its next
    /// move. Empty when the match is not waiting for the seat. An answer with nothing but its
    /// "promptResponse" says yes; one with "done" declines.
    std::optional<boost::json::object> Advice(int seat) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace standin
