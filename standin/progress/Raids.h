#pragma once

#include <QHash>

#include "standin/Topic.h"

namespace standin {

/// The community raid: a mastermind with a great deal of health that every player's raid matches wear down before
/// the time runs out. Afterwards each player who fought picks one of three chests, or takes silver.
class Raids : public Topic {
public:
    explicit Raids(Server& server);

    static constexpr qint64 kLiveSeconds = 2 * 24 * 3600;
    static constexpr qint64 kRestSeconds = 24 * 3600;
    static constexpr int kHealth = 5000;
    static constexpr int kEnergy = 3;
    /// Below this score a player takes silver rather than a chest.
    static constexpr int kScoreForChest = 10;

    struct Raid {
        int number = 1;
        qint64 endsAt = 0;
        int damage = 0;
        QHash<QString, int> scores;  ///< By player name.
        QStringList claimed;
    };
    /// Open, so that a test can bring the end nearer.
    Raid raid;

private:
    /// The developer tools' raid cheat sets the raid and answers with its status.
    friend class Cheats;

    std::vector<Route> Routes() const override;
    void OnMatchPlayed(const MatchPlayed& played, boost::json::object& gameOver) override;

    void SendStatus(const Request& request);
    void Start(const Request& request);
    void Claim(const Request& request);

    bool IsLive() const;
    bool HasClaim(const Account& account) const;
    /// Begins the next raid once the rest after the last is over.
    void Refresh();
    boost::json::object Status(const Account& account) const;
    boost::json::object Info(const Account& account) const;

    QHash<const Account*, int> playing_;
};

}  // namespace standin
