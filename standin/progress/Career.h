#pragma once

#include "standin/Topic.h"

namespace standin {

/// Experience, levels, silver and the career statistics that matches earn.
class Career : public Topic {
public:
    using Topic::Topic;

    static constexpr int kTopLevel = 50;

    static int XpToLeave(int level) { return 100 + 25 * (level - 1); }
    /// Raises the level as far as the experience reaches.
    static void GainXp(Account& account, int xp);

private:
    void CompleteProfile(Account& account, boost::json::object& profile) override;
    void OnMatchPlayed(const MatchPlayed& played, boost::json::object& gameOver) override;
};

}  // namespace standin
