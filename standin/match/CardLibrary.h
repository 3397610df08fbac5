#pragma once

#include "standin/match/Card.h"

#include <boost/json/value.hpp>

#include <memory>

namespace standin::rules {

/// A hero, an ally, or a group of villains, henchmen or villagers, with one of each of its cards.
struct Group {
    std::string name;
    std::string type;  ///< The catalogue's `cardType`.
    bool core = false;
    Pile cards;
};

struct Mastermind {
    Card card;  ///< Named as the character, with the epic effects where it is epic.
    int number = 0;
    bool core = false;
    bool epic = false;
    std::string leads;
    Pile tactics;
};

struct Scheme {
    const Card* card = nullptr;
    int number = 0;
    bool core = false;
    bool solo = true;
    std::string requiredGroup;
    std::string evilCounter;
    int evilLimit = 0;
};

}  // namespace standin::rules

namespace standin {

/// The catalogue as the rules need it. Read once and shared by all matches.
class CardLibrary {
public:
    /// Takes the parsed catalogue file.
    explicit CardLibrary(const boost::json::value& catalogue);

    /// Null for an unknown name.
    const rules::Card* Find(std::string_view name) const;

    const std::vector<rules::Card>& Cards() const { return *cards_; }
    const std::vector<rules::Group>& Groups() const { return groups_; }
    const std::vector<rules::Mastermind>& Masterminds() const { return masterminds_; }
    const std::vector<rules::Scheme>& Schemes() const { return schemes_; }

private:
    void AddCharacter(const boost::json::object& record);

    std::shared_ptr<const std::vector<rules::Card>> cards_;  ///< Shared, so that a copy's piles stay valid.
    std::vector<rules::Group> groups_;
    std::vector<rules::Mastermind> masterminds_;
    std::vector<rules::Scheme> schemes_;
};

}  // namespace standin
