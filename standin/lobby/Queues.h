#pragma once

#include <QList>
#include <list>

#include "standin/Topic.h"
#include "standin/match/MatchSetup.h"

namespace standin {

/// The co-op, custom and gauntlet queues. Players whose wishes agree wait together; bots fill what stays empty.
class Queues : public Topic {
public:
    using Topic::Topic;

private:
    /// An empty member takes whatever the others want.
    struct Wishes {
        bool AgreeWith(const Wishes& other) const;
        void Adopt(const Wishes& other);

        bool gauntlet = false;
        QString expansion;
        std::optional<int> seats, mastermind, scheme;
    };
    struct Party {
        Wishes wishes;
        QList<Account*> players;
        qint64 startTime;
    };

    std::vector<Route> Routes() const override;
    void Tick(double seconds) override;
    void OnSignedOut(Account& account, Link link) override;
    void OnWithdrawn(Account& account) override;
    void OnMatchPlayed(const MatchPlayed& played, boost::json::object& gameOver) override;

    void Join(const Request& request);
    void Leave(const Request& request) { OnWithdrawn(request.account); }

    void Announce(const Party& party);
    void Start(const Party& party);

    std::list<Party> parties_;
};

}  // namespace standin
