/*
 * Keeps each account's energy without a running timer: Recover works out from the clock how many
 * points have come back whenever the balance is about to be used or shown. The state is the
 * balance and nextEnergyAt, the time the next point is due, where 0 means that none is pending.
 * Matches go through CanAfford and then Spend, while the shop requests trade gold for a refill or
 * a further slot and answer with the new status.
 */
#include "standin/progress/Energy.h"

#include "standin/Server.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

std::vector<Route> Energy::Routes() const {
    return {
        {Link::Master, "profile status=self energy", &Energy::SendStatus},
        {Link::Master, "profile status=gauntlet energy", &Energy::CheckGauntlet},
        {Link::Master, "newShop status=getRefillPrice", &Energy::QuoteRefill},
        {Link::Master, "newShop status=getEnergyPrice", &Energy::QuoteSlot},
        {Link::Master, "newShop status=buy data=100", &Energy::BuyRefill},
        {Link::Master, "newShop status=buyEnergySlot", &Energy::BuySlot},
    };
}

// Credits one point for each due time that has passed and keeps the part of the wait already
// served. With 5 of 10 points, a due time of 1000 and the clock at 1700, the points due at 1000,
// 1300 and 1600 arrive, which leaves 8 points and the next one due at 1900.
void Energy::Recover(Account& account) {
    StoredProfile& profile = account.profile;
    if (account.nextEnergyAt == 0) account.nextEnergyAt = server_.Now() + kSecondsPerPoint;
    while (profile.energy_available < profile.max_energy && account.nextEnergyAt <= server_.Now()) {
        ++profile.energy_available;
        account.nextEnergyAt += kSecondsPerPoint;
    }
    // A full account must not keep an old due time, or the first point spent later would come back
    // at once.
    if (profile.energy_available >= profile.max_energy) account.nextEnergyAt = 0;
}

bool Energy::CanAfford(Account& account, int cost) {
    Recover(account);
    // An account with removedAllEnergy set can pay any cost, whatever its balance.
    return account.profile.removedAllEnergy == 1 || account.profile.energy_available >= cost;
}

// Does not refuse: a cost above the balance just empties it, so a caller that must turn the player
// away asks CanAfford first.
void Energy::Spend(Account& account, int cost) {
    if (cost == 0 || account.profile.removedAllEnergy == 1) return;
    Recover(account);
    account.profile.energy_available = std::max(0, account.profile.energy_available - cost);
    // Spending from a full balance starts the wait now; a wait already under way keeps its due
    // time.
    if (account.nextEnergyAt == 0) account.nextEnergyAt = server_.Now() + kSecondsPerPoint;
    server_.accounts.Save(account);
}

void Energy::CompleteProfile(Account& account, json::object& profile) {
    Recover(account);
    profile["nextEnergy"] = account.nextEnergyAt;
    profile["energy_timer"] = account.nextEnergyAt;
    profile["gauntletCost"] = kGauntletCost;
}

json::object Energy::Status(Account& account, bool newSlot) {
    Recover(account);
    return Message("energyStatus", {{"energy_available", account.profile.energy_available},
                                    {"max_energy", account.profile.max_energy},
                                    {"nextEnergy", account.nextEnergyAt},
                                    {"newSlot", newSlot}});
}

void Energy::SendStatus(const Request& request) {
    request.Reply(Status(request.account, false));
}

void Energy::BuyRefill(const Request& request) {
    Account& account = request.account;
    StoredProfile& profile = account.profile;
    // Comes before the check for full energy, so that a player whose points have all come back
    // meanwhile is not charged.
    Recover(account);
    if (profile.energy_available >= profile.max_energy) return request.Refuse("YOU HAVE FULL ENERGY");
    if (profile.gold < kRefillPrice) return request.Explain("Purchase Error:", "You need more gold for that.");
    profile.gold -= kRefillPrice;
    profile.energy_available = profile.max_energy;
    account.nextEnergyAt = 0;
    server_.accounts.Save(account);
    request.Reply(Message("energyReset", {{"gold", profile.gold}}));
    request.Reply(Status(account, false));
}

void Energy::BuySlot(const Request& request) {
    Account& account = request.account;
    StoredProfile& profile = account.profile;
    if (profile.max_energy >= kMostSlots) return request.Refuse("YOU HAVE THE MAXIMUM AMOUNT OF ENERGY SLOTS");
    if (profile.gold < kSlotPrice) return request.Explain("Purchase Error:", "You need more gold for that.");
    profile.gold -= kSlotPrice;
    ++profile.max_energy;
    // The new slot arrives filled: 10 of 10 becomes 11 of 11, and 7 of 10 becomes 8 of 11.
    ++profile.energy_available;
    server_.accounts.Save(account);
    request.Reply(Message("goldUpdate", {{"goldUpdate", profile.gold}}));
    request.Reply(Status(account, true));
}

// Answers whether the cost could be paid and takes nothing.
void Energy::CheckGauntlet(const Request& request) {
    request.Reply(Message("energy", {{"energy", CanAfford(request.account, kGauntletCost)}}));
}

void Energy::QuoteRefill(const Request& request) {
    request.Reply(Message("refillPrice", {{"refillPrice", kRefillPrice}}));
}

void Energy::QuoteSlot(const Request& request) {
    request.Reply(Message("energyPrice", {{"energyPrice", kSlotPrice}}));
}

}  // namespace standin
