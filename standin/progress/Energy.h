#pragma once

#include "standin/Topic.h"

namespace standin {

/// The energy that some matches cost. It comes back by itself, a point at a time.
class Energy : public Topic {
public:
    using Topic::Topic;

    static constexpr int kGauntletCost = 6;
    static constexpr int kSecondsPerPoint = 300;
    static constexpr int kRefillPrice = 50;
    static constexpr int kSlotPrice = 100;
    static constexpr int kMostSlots = 15;

    bool CanAfford(Account& account, int cost);
    void Spend(Account& account, int cost);

private:
    std::vector<Route> Routes() const override;
    void CompleteProfile(Account& account, boost::json::object& profile) override;

    void SendStatus(const Request& request);
    void CheckGauntlet(const Request& request);
    void QuoteRefill(const Request& request);
    void QuoteSlot(const Request& request);
    void BuyRefill(const Request& request);
    void BuySlot(const Request& request);
    boost::json::object Status(Account& account, bool newSlot);

    /// Credits the points that have come back since the account was last looked at.
    void Recover(Account& account);
};

}  // namespace standin
