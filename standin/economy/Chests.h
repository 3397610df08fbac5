#pragma once

#include <boost/json/array.hpp>

#include "standin/Topic.h"
#include "standin/economy/ItemCatalogue.h"

namespace standin {

/// Everything that is opened for a surprise: named chests, the vendor's chests, and packs.
class Chests : public Topic {
public:
    using Topic::Topic;

    static constexpr int kVendorPrice = 10;
    static constexpr int kMostVendorChests = 50;

    /// Adds the chests on sale to a shop list.
    static void Offer(boost::json::object& shop);

    /// A random item of that kind of chest, of the given rarity or better.
    const Item& Draw(const QString& chest, Rarity atLeast = Rarity::Common);

private:
    std::vector<Route> Routes() const override;

    void SendOdds(const Request& request);
    void Buy(const Request& request);
    void Open(const Request& request);
    void ListVendor(const Request& request);
    void BuyFromVendor(const Request& request);
    void OpenPack(const Request& request);

    /// Gives the item to the player, and returns its record.
    boost::json::object Award(Account& account, const Item& item);
    boost::json::object AwardFromPack(Account& account, int kind);
};

}  // namespace standin
