#pragma once

#include <QHash>
#include <boost/json/array.hpp>

#include "standin/Topic.h"

namespace standin {

/// The global chat and the chat of each match. Flooding, or reports from several players, bans from both.
class Chat : public Topic {
public:
    using Topic::Topic;

    static constexpr int kFloodLines = 10;
    static constexpr int kReportsForBan = 3;

private:
    std::vector<Route> Routes() const override;

    void EnterGlobal(const Request& request);
    void SayGlobally(const Request& request);
    void CheckMatchBan(const Request& request);
    void SayInMatch(const Request& request);
    void Report(const Request& request);

    void SendLines(const HostedMatch& hosted, const Account& listener, const boost::json::array& lines);
    /// Counts a line towards the flood limit. False when the player is banned, by now or from before.
    bool MaySpeak(Account& account);
    void Ban(Account& account, int seconds);
    boost::json::object BanStatus(const char* messageId, const Account& account) const;
    HostedMatch* MatchOf(const Account& account) const;

    boost::json::array history_;
    QHash<const Account*, QList<qint64>> spokeAt_;
};

}  // namespace standin
