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
    };
}

void Energy::Recover(Account& account) {
    StoredProfile& profile = account.profile;
    if (account.nextEnergyAt == 0) account.nextEnergyAt = server_.Now() + kSecondsPerPoint;
    while (profile.energy_available < profile.max_energy && account.nextEnergyAt <= server_.Now()) {
        ++profile.energy_available;
        account.nextEnergyAt += kSecondsPerPoint;
    }
    if (profile.energy_available >= profile.max_energy) account.nextEnergyAt = 0;
}

bool Energy::CanAfford(Account& account, int cost) {
    Recover(account);
    return account.profile.removedAllEnergy == 1 || account.profile.energy_available >= cost;
}

void Energy::Spend(Account& account, int cost) {
    if (cost == 0 || account.profile.removedAllEnergy == 1) return;
    Recover(account);
    account.profile.energy_available = std::max(0, account.profile.energy_available - cost);
    if (account.nextEnergyAt == 0) account.nextEnergyAt = server_.Now() + kSecondsPerPoint;
    server_.accounts.Save(account);
}

void Energy::CompleteProfile(Account& account, json::object& profile) {
    Recover(account);
    profile["nextEnergy"] = account.nextEnergyAt;
    profile["energy_timer"] = account.nextEnergyAt;
    profile["gauntletCost"] = kGauntletCost;
}

void Energy::SendStatus(const Request& request) {
    Recover(request.account);
    request.Reply(Message("energyStatus", {{"energy_available", request.account.profile.energy_available},
                                           {"max_energy", request.account.profile.max_energy},
                                           {"nextEnergy", request.account.nextEnergyAt},
                                           {"newSlot", false}}));
}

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
