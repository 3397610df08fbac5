#pragma once

#include "standin/Topic.h"

namespace standin {

struct QuestProgress;

/// Daily quests, new each day, and lifetime ones, which advance as the player plays and pay when claimed; and the
/// prestige that a player at the top level may take.
class Quests : public Topic {
public:
    using Topic::Topic;

    static constexpr int kDaySeconds = 24 * 3600;

private:
    std::vector<Route> Routes() const override;
    void CompleteProfile(Account& account, boost::json::object& profile) override;
    void OnMatchPlayed(const MatchPlayed& played, boost::json::object& gameOver) override;

    void Claim(const Request& request);
    void PrestigeUp(const Request& request);

    /// Starts the day's quests afresh when the day has turned.
    void Renew(Account& account) const;
    static QuestProgress& Progress(Account& account, int id);
};

}  // namespace standin
