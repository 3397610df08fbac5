#pragma once

#include "standin/match/CardLibrary.h"
#include "standin/match/MatchOutcome.h"
#include "standin/match/MatchSetup.h"

#include <array>
#include <random>

namespace standin::rules {

constexpr int kSpaces = 5;  ///< Of the city, and of the Guild Hall.
constexpr int kMastermindPlace = 5;
constexpr int kHandSize = 6;

/// Whoever stands in a city space or leads the villains, with what they hold.
struct Foe {
    const Card* card = nullptr;  ///< Null in an empty space.
    int id = 0;                  ///< Tells copies apart while they move through the city.
    Pile villagers;
    const Card* hostage = nullptr;
};

struct Seat {
    std::string name;
    bool bot = false;
    bool quit = false;
    bool usedPowerUp = false;
    Pile deck, hand, played, discard, victory;
    Pile teleported;
    Pile kept;  ///< Marks on cards that still lie in the hand or the played row.
    int attack = 0;
    int recruit = 0;
    SeatStats stats;

    /// The pile that an effect's `from` word names.
    Pile& Zone(std::string_view word);
    int VictoryPoints() const;

    /// The hand and the played row together.
    Pile Shown() const;

    /// Every card of its deck, wherever it lies just now.
    Pile Owned() const;
};

/// A pile of like cards beside the Guild Hall.
struct AllyPile {
    const Card* card = nullptr;
    int count = 0;
};

/// What has happened in the turn under way.
struct TurnLog {
    Pile played;  ///< Includes cards that have left the played row since.
    bool acted = false;
    int drawn = 0;
    int attackMade = 0;
    int recruitMade = 0;
};

/// Points off a seat's score of 100, by cause.
struct Penalties {
    int strikes = 0;
    int twists = 0;
    int escapedVillagers = 0;
    int escapedVillains = 0;
    int rounds = 0;
    int wounds = 0;

    int Score() const;
};

/// Everything that lies on the table, and what can be read off it. It sends nothing and plays no effects.
struct Table {
    /// Chooses the groups, builds the decks and deals the first hands.
    Table(const CardLibrary& cards, const MatchSetup& setup);

    const CardLibrary& library;
    std::mt19937 random;
    const Scheme* scheme = nullptr;
    int mastermindNumber = 0;
    Foe mastermind;
    Pile tactics;
    int tacticsWon = 0;

    std::vector<Seat> seats;
    int turn = 0;
    int turnNumber = 0;  ///< 0 until the first turn opens.
    TurnLog log;

    std::array<Foe, kSpaces> city;
    int foesEntered = 0;
    Pile hq = Pile(kSpaces);
    std::vector<AllyPile> allies;  ///< The officers come first.
    Pile heroDeck, villainDeck, villagerStack, woundStack, knockedOut, escaped;
    Pile resolved;  ///< Strikes and twists that have been drawn.

    int portals = 0;    ///< Open on that many places, from space 0 on.
    int destroyed = 0;  ///< Spaces lost, from the exit back.
    int fear = 0;
    bool upturned = false;  ///< Attack pays for heroes and recruit for fights.

    /// The same on every platform, which std::shuffle is not.
    void Shuffle(Pile& pile);

    Seat& Current() { return seats[turn]; }
    const Seat& Current() const { return seats[turn]; }
    int Twists() const { return CountOf(resolved, Kind::Twist); }
    int Standing() const { return kSpaces - destroyed; }

    /// A place is a city space or kMastermindPlace.
    Foe& At(int place) { return place == kMastermindPlace ? mastermind : city.at(place); }
    const Foe& At(int place) const { return place == kMastermindPlace ? mastermind : city.at(place); }

    /// The space of the villain with this id, or -1 once it has left.
    int SpaceOf(int id) const;

    /// The occupied space nearest the entrance, else the mastermind.
    int FirstCaptor() const;

    bool HeroAt(int slot) const { return hq[slot] && hq[slot]->kind == Kind::Hero; }
    bool TraitorAt(int slot) const { return hq[slot] && hq[slot]->kind == Kind::Villain; }

    /// A counter of the catalogue, for a seat and the card that asks.
    int Count(const std::string& counter, int seat, const Foe& source, int place = -1) const;

    /// The points needed to defeat whoever is at a place, or in a slot of the Guild Hall.
    int Strength(int place) const;
    int TraitorStrength(int slot) const;

    /// Why the seat on turn cannot do it; empty when it can.
    std::string WhyNotAttack(int place) const;
    std::string WhyNotAttackTraitor(int slot) const;
    std::string WhyNotRecruit(const Card* card) const;

    int EvilProgress() const;
    bool EvilHasWon() const;
    Penalties PenaltiesOf(int seat) const;
    int CardCount() const;

private:
    int Strength(const Foe& foe, int place) const;
    std::string WhyNotFight(const Card& foe, int strength) const;
};

}  // namespace standin::rules
