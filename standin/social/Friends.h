#pragma once

#include <QStringList>

#include "standin/Topic.h"

namespace standin {

/// Friend requests, friends lists, and who of them is online or in a match.
class Friends : public Topic {
public:
    using Topic::Topic;

    static constexpr int kMostFriends = 100;

    /// Makes the two friends, tells both, and drops any request between them.
    void Befriend(Account& one, Account& other);

private:
    std::vector<Route> Routes() const override;
    void OnSignedIn(Account& account, Link link) override;
    void OnSignedOut(Account& account, Link link) override;
    void OnMatchChanged(HostedMatch& hosted) override;

    void ListFriends(const Request& request) { SendFriends(request.account); }
    void ListRequests(const Request& request) { SendRequests(request.account); }
    void Ask(const Request& request);
    void Accept(const Request& request);
    void Decline(const Request& request);
    void Remove(const Request& request);

    void SendFriends(const Account& account);
    void SendRequests(const Account& account);
    void SendList(const Account& account, const char* messageId, const QStringList& names);
    void TellOnline(const Account& listener, const Account& subject);
    void TellOffline(const Account& listener, const Account& subject);
    void AnnounceStatus(const Account& account);

    QList<Account*> Named(const QStringList& names) const;
    const char* StatusOf(const Account& account) const;
    /// 0 unless the player is in a match that can be watched.
    int MatchOf(const Account& account) const;
};

}  // namespace standin
