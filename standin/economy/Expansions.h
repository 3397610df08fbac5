#pragma once

#include <boost/json/array.hpp>

#include "standin/Topic.h"

namespace standin {

/// Heroes, masterminds and whole sets, sold piece by piece.
class Expansions : public Topic {
public:
    using Topic::Topic;

    /// By the character's display name. What is not sold is everybody's.
    static bool Owns(const Account& account, const QString& character);
    /// Leaves saving and telling the player to the caller.
    static void Give(Account& account, int itemId);

    /// The prices, and what the player owns. The shop's shelf shows a set of several characters only once.
    static boost::json::array Offers(const Account& account, bool forShelf);

private:
    std::vector<Route> Routes() const override;
    void CompleteProfile(Account& account, boost::json::object& profile) override;

    void List(const Request& request);
    void Buy(const Request& request);
};

}  // namespace standin
