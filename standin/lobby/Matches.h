#pragma once

#include <list>

#include "standin/Topic.h"
#include "standin/lobby/HostedMatch.h"
#include "standin/match/CardLibrary.h"

namespace standin {

/// Runs the matches: seats their players, carries their messages, and keeps a seat for whoever loses the connection.
class Matches : public Topic {
public:
    explicit Matches(Server& server);

    static constexpr int kSeats = 5;
    /// Whoever returns later than this to a waiting match is asked whether to go on with it.
    static constexpr int kResumeUnaskedSeconds = 120;

    /// Seats the accounts in order, with a bot for each null, takes `setup.energy` from each, and deals.
    void Start(MatchSetup setup, const QList<Account*>& seats, const QString& expansion = {});

    std::list<HostedMatch>& All() { return matches_; }
    /// The match in which the account has a seat, which stays for a little while after it is over.
    HostedMatch* PlayedBy(const Account& account);
    HostedMatch* WatchedBy(const Account& account);

private:
    std::vector<Route> Routes() const override;
    void Tick(double seconds) override;
    void OnSignedIn(Account& account, Link link) override;
    void OnSignedOut(Account& account, Link link) override;
    void OnWithdrawn(Account& account) override;

    void Play(const Request& request);
    void Quit(const Request& request);
    void ContinueSaved(const Request& request);
    void SendEmote(const Request& request);

    MatchHost HostFor(HostedMatch& hosted);
    bool SpendPowerUp(Account& account, const QString& powerUp);
    void Resume(HostedMatch& hosted, const Account& account);

    CardLibrary cards_;
    std::list<HostedMatch> matches_;
    int lastId_ = 0;
};

}  // namespace standin
