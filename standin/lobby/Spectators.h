#pragma once

#include <QHash>
#include <QSet>

#include "standin/Topic.h"

namespace standin {

/// The list of matches that can be watched, and the coming and going of those who watch.
class Spectators : public Topic {
public:
    using Topic::Topic;

private:
    std::vector<Route> Routes() const override;
    void OnSignedOut(Account& account, Link link) override;
    void OnWithdrawn(Account& account) override;
    void OnMatchChanged(HostedMatch& hosted) override;

    void Browse(const Request& request) { SendList(request.account); }
    void StopBrowsing(const Request& request) { browsing_.remove(&request.account); }
    void Watch(const Request& request);

    void Announce(const HostedMatch& hosted, const Account& spectator, bool joined);
    void SendList(const Account& account);
    /// The whole list again, because no notice changes the count of spectators.
    void RefreshLists();

    /// Who has the list open, and the matches on each one's copy.
    QHash<const Account*, QSet<int>> browsing_;
};

}  // namespace standin
