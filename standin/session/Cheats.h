#pragma once

#include "standin/Topic.h"

namespace standin {

/// The developer tools' requests that are not about a match: an account's progress, currency, campaign and raid, and
/// dropping a connection on purpose. They are obeyed only when the stand-in allows cheats.
class Cheats : public Topic {
public:
    using Topic::Topic;

    /// What a currency cheat adds.
    static constexpr int kCurrencyGift = 1000;

    /// A level of the level editor: a solo match with the decks it lists, dealt at once.
    void PlayLevel(const Request& request, const boost::json::object& settings);

private:
    std::vector<Route> Routes() const override;

    bool Allowed(const Request& request) const;
    void ChangeLevel(const Request& request);
    void ChangePrestige(const Request& request);
    void GiveCurrency(const Request& request);
    void Drop(const Request& request);
    void StartRaid(const Request& request);
    void RestartCampaign(const Request& request);
    void SetCampaignLevel(const Request& request);
    /// A request of no known kind, which the real servers ignore too.
    void Ignore(const Request&) {}
};

}  // namespace standin
