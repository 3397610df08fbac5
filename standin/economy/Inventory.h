#pragma once

#include "standin/Topic.h"

namespace standin {

struct Item;

enum class Currency { Gold, Silver };

/// A player's balances and cosmetic items: listing, equipping, burning and buying them singly.
class Inventory : public Topic {
public:
    using Topic::Topic;

    /// The words for a chest's tier, 0 to 3.
    static inline const QStringList kTiers = {"Common", "Uncommon", "Rare", "UltraRare"};

    // These save the account and tell the player the new balance.
    void AddGold(Account& account, int amount);
    void AddSilver(Account& account, int amount);
    /// Takes the price, or explains to the player that it is too much.
    [[nodiscard]] bool Pay(const Request& request, Currency currency, int price);

    // These leave saving to the caller. The player sees the gift in the next inventory.
    /// A physical product comes as a coupon. An unknown id is ignored.
    void GiveItem(Account& account, int id);
    static void GiveChest(Account& account, const QString& name, int tier, int count = 1);
    /// 0 is bronze, 1 silver and 2 gold.
    static void GivePack(Account& account, int kind, int count = 1);

    static int CountOf(const Account& account, int id);
    /// The number by which requests name a kind of chest.
    static int ChestId(const QString& name);

    /// The whole inventory, and the coupons.
    void Push(const Account& account);
    /// The card skins at a table, which a client wants before the start record.
    static boost::json::object EquipmentAt(const HostedMatch& hosted);

private:
    std::vector<Route> Routes() const override;

    void List(const Request& request) { Push(request.account); }
    void View(const Request& request);
    void Equip(const Request& request);
    void EquipCard(const Request& request);
    void Burn(const Request& request);
    void BurnExcess(const Request& request);
    void Buy(const Request& request);

    /// The item that the request names; otherwise null, and the player is told.
    static const Item* OwnedItemOf(const Request& request);
};

}  // namespace standin
