#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin::rules {

/// Words of the catalogue's effect vocabulary, or names.
using Words = std::vector<std::string>;

inline bool Has(const Words& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

/// One effect of a card, as docs/catalogue.md describes it.
struct Effect {
    std::string trigger = "play";
    std::string operation;
    int n = 1;
    std::string per;
    std::string after;
    std::string unless;
    std::string who;
    Words from;
    Words only;
    Words to;
    std::optional<int> min;
    std::optional<int> max;
    bool may = false;
    int prompt = 0;
    std::vector<Effect> then;
};

enum class Kind { Hero, Villain, Villager, Tactic, Mastermind, Scheme, Wound, Twist, Strike };

/// A card of the catalogue. Piles hold pointers to these, so copies of a card are interchangeable.
struct Card {
    std::string name;
    std::string group;
    Kind kind = Kind::Hero;
    std::string team;
    std::string skill;
    std::string burns;  ///< The class of Guild Hall heroes that it feeds on.
    int cost = 0;
    int strength = 0;  ///< The printed attack needed to defeat it.
    int attack = 0;
    int recruit = 0;
    int victoryPoints = 0;
    int focusCost = 0;
    int copies = 1;
    bool flying = false;
    bool teleport = false;
    std::vector<Effect> effects;

    /// True when it is of this class or team.
    bool Is(std::string_view word) const { return !word.empty() && (skill == word || team == word); }

    bool Does(std::string_view operation) const {
        return std::ranges::any_of(effects, [&](const Effect& effect) { return effect.operation == operation; });
    }

    /// True when it passes an effect's `only` list.
    bool Matches(const Words& only) const {
        return only.empty() || std::ranges::any_of(only, [this](const std::string& word) {
                   if (word == "hero") return kind == Kind::Hero;
                   if (word == "classed") return !skill.empty();
                   if (word == "wound") return kind == Kind::Wound;
                   if (word == "villain") return kind == Kind::Villain;
                   return Is(word) || group == word;
               });
    }
};

/// The last card is the top one.
using Pile = std::vector<const Card*>;

inline int Size(const auto& list) {
    return static_cast<int>(list.size());
}

inline int CountOf(const Pile& pile, Kind kind) {
    return static_cast<int>(std::ranges::count(pile, kind, &Card::kind));
}

inline int CountOf(const Pile& pile, const std::string& word) {
    return static_cast<int>(std::ranges::count_if(pile, [&](const Card* card) { return card->Matches({word}); }));
}

inline const Card* TakeAt(Pile& pile, int index) {
    const Card* card = pile.at(index);
    pile.erase(pile.begin() + index);
    return card;
}

/// Null when the pile is empty.
inline const Card* TakeTop(Pile& pile) {
    return pile.empty() ? nullptr : TakeAt(pile, Size(pile) - 1);
}

/// The position of the topmost copy, or -1.
inline int IndexOf(const Pile& pile, const Card* card) {
    return static_cast<int>(pile.rend() - std::find(pile.rbegin(), pile.rend(), card)) - 1;
}

/// Moves the topmost copy of a card; false when there is none.
inline bool MoveCard(const Card* card, Pile& from, Pile& to) {
    const int index = IndexOf(from, card);
    if (index >= 0) to.push_back(TakeAt(from, index));
    return index >= 0;
}

inline void MoveAll(Pile& from, Pile& to) {
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

}  // namespace standin::rules
