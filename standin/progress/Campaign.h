#pragma once

#include <QHash>

#include "standin/Topic.h"

namespace standin {

struct PlayedLevel;

/// The campaign: eight mastermind worlds of six levels, the stage boss after them, and a leg of three levels for each
/// of thirteen heroes. A level is won once for its reward and as often as one likes for its stars.
class Campaign : public Topic {
public:
    using Topic::Topic;

    static constexpr int kWorlds = 8;
    static constexpr int kLevels = 6;
    static constexpr int kHeroLevels = 3;
    static constexpr int kStages = 3;
    static constexpr int kEnergyPerLevel = 2;
    static constexpr int kRefillPrice = 50;
    /// As many as the road has spots for.
    static constexpr int kMostLootBoxes = 6;

    /// What one level sets up.
    struct Level {
        bool heroLeg = false;
        int stage = 1, world = 0, level = 0;
        QString hero, mastermind, scheme;
        QStringList villains, heroes;
        QString reward;
        QList<int> stars;
        int energy = 0;
    };
    /// From a request's name of a level; a level with no world when it names none.
    static Level Named(const QString& name);

private:
    std::vector<Route> Routes() const override;
    void CompleteProfile(Account& account, boost::json::object& profile) override;
    void OnMatchPlayed(const MatchPlayed& played, boost::json::object& gameOver) override;

    void SendMap(const Request& request);
    void SendLevel(const Request& request);
    void SendHeroLevel(const Request& request);
    void SendNodes(const Request& request);
    void StartLevel(const Request& request);
    void QuoteEnergy(const Request& request);
    void BuyEnergy(const Request& request);
    void OpenLoot(const Request& request);
    void SendLeaderboard(const Request& request);

    /// The sum of the best points of every level won in the stage.
    static int Score(const Account& account, int stage);
    static QString TierOf(int score);
    /// Everyone with a score in the stage, best first.
    QList<const Account*> Ranked(int stage) const;

    boost::json::object Describe(const Level& level, const Account& account) const;
    static bool IsOpen(const Account& account, const Level& level);
    static PlayedLevel* Played(Account& account, const QString& key);

    QHash<const Account*, QString> playing_;
};

}  // namespace standin
