#pragma once

#include "standin/Topic.h"

namespace standin {

/// The table of experience earned this week. No client asks for it, so it is sent at sign-in and when it changes.
class League : public Topic {
public:
    explicit League(Server& server) : Topic(server), weekSent_(Week()) {}

    static constexpr int kWeekSeconds = 7 * 24 * 3600;

private:
    void Tick(double seconds) override;
    void OnSignedIn(Account& account, Link link) override;
    void OnMatchPlayed(const MatchPlayed& played, boost::json::object& gameOver) override;

    qint64 Week() const;
    void SendTable(const Account& account);

    qint64 weekSent_;
    bool changed_ = false;
};

}  // namespace standin
