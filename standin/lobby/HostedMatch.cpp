/*
 * Keeps track of who sits at or watches a match and passes messages to them. The group sends all
 * go through Send, which prepares a start record for each recipient.
 */
#include "standin/lobby/HostedMatch.h"

#include "standin/Server.h"
#include "standin/economy/Inventory.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

// Players who are gone are not asked, but those who are away still have a say.
bool HostedMatch::IsWatchable() const {
    return !IsOver() && std::ranges::all_of(players, [](const Player& player) {
        return player.presence == Presence::Gone || player.account->profile.canSpectate == 1;
    });
}

bool HostedMatch::Has(Presence presence) const {
    return std::ranges::count(players, presence, &Player::presence) > 0;
}

QList<Account*> HostedMatch::Present() const {
    QList<Account*> present;
    for (const Player& player : players)
        if (player.presence == Presence::Here) present.append(player.account);
    return present + spectators;
}

// Skips a seat that its player has given up, whereas PlayerAt returns it whatever the player's
// presence.
HostedMatch::Player* HostedMatch::PlayerOf(const Account& account) {
    for (Player& player : players)
        if (player.account == &account && player.presence != Presence::Gone) return &player;
    return nullptr;
}

HostedMatch::Player* HostedMatch::PlayerAt(int seat) {
    for (Player& player : players)
        if (player.seat == seat) return &player;
    return nullptr;
}

// The message is taken by value because a start record is altered here. The skins go straight to
// the server, ahead of the record, and the list of spectators is written afresh each time, so a
// late or repeated start record names those watching now.
void HostedMatch::Send(const Account& account, json::object message) const {
    if (Text(message, "messageId") == "gameSetup") {
        server.Send(account, Link::Game, Inventory::EquipmentAt(*this));
        json::array& watching = message["spectators"].emplace_array();
        for (const Account* spectator : spectators)
            watching.push_back(Object({{"leave", false}, {"join", true}, {"username", spectator->Name()}}));
    }
    server.Send(account, Link::Game, message);
}

void HostedMatch::SendToSpectators(const json::object& message) const {
    for (const Account* spectator : spectators) Send(*spectator, message);
}

void HostedMatch::SendToAll(const json::object& message) const {
    for (const Account* account : Present()) Send(*account, message);
}

}  // namespace standin
