#pragma once

#include "standin/Topic.h"

namespace standin {

/// What a client asks the master for as soon as it is signed in: a game server and its profile.
class Profiles : public Topic {
public:
    using Topic::Topic;

    /// The whole profile. A client refreshes every menu and closes its message window on it, so send it sparingly.
    void Push(Account& account);
    /// One number of the profile: "xp", "level", "gold", "silver" or a power-up.
    void PushValue(const Account& account, const QString& name, int value);

private:
    std::vector<Route> Routes() const override;

    void NameGameServer(const Request& request);
    void SendProfile(const Request& request) { Push(request.account); }
};

}  // namespace standin
