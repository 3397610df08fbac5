/*
 * Tells a client which game server to use and sends it the profile, whole or one number at a time.
 * Push lets the other topics add their parts through CompleteProfile, then lays the stored profile
 * over them.
 */
#include "standin/session/Profiles.h"

#include "standin/Server.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

std::vector<Route> Profiles::Routes() const {
    return {
        {Link::Master, "getGameServer", &Profiles::NameGameServer},
        {Link::Master, "profile status=self", &Profiles::SendProfile},
    };
}

void Profiles::NameGameServer(const Request& request) {
    request.Reply(server_.faults.serversFull ? Message("serversFull", {{"serversFull", true}})
                                             : Message("server", {{"server", server_.options.gameAddress}}));
}

void Profiles::Push(Account& account) {
    // A topic may bring the stored part up to date while it completes the rest, so that part is read last.
    json::object profile = Object({{"campaignProgress", "0"}});
    server_.Tell(&Topic::CompleteProfile, account, profile);
    const json::value stored = ToJson(account.profile);
    // Where a topic and the stored profile use the same key, the stored value wins.
    for (const auto& [key, value] : stored.as_object()) profile[key] = value;
    server_.Send(account, Link::Master, Message("profileData", {{"profileData", profile}}));
}

void Profiles::PushValue(const Account& account, const QString& name, int value) {
    // Only sends: the account is not changed here, so the caller must store the value itself. The
    // number goes out as a string.
    server_.Send(account, Link::Master, Message("profileUpdate", {{"name", name}, {"value", QString::number(value)}}));
}

}  // namespace standin
