/*
 * Answers questions about a running match from the state held in Table, and changes none of it
 * apart from Shuffle and the writable pile that Zone hands out. Named counters feed the strength
 * of a foe through card effects, and that strength feeds the checks on fighting. The same counters
 * measure how near the scheme is to its goal. A check gives an empty string when the move is
 * allowed, and otherwise the sentence to show the player.
 */
#include "standin/match/Table.h"

#include <set>

namespace standin::rules {

namespace {

constexpr int kFullScore = 100;
constexpr int kVorrakBonus = 2;

// The client divides by these to show how many there were.
constexpr int kStrikePenalty = 3;
constexpr int kTwistPenalty = 3;
constexpr int kLostVillagerPenalty = 4;

Pile Joined(std::initializer_list<const Pile*> piles) {
    Pile all;
    for (const Pile* pile : piles) all.insert(all.end(), pile->begin(), pile->end());
    return all;
}

// What a counter may look at. It holds references, so it is built for a single call and must not
// be kept. The place is -1 when the asker stands nowhere in particular.
struct Asker {
    const Table& table;
    const Seat& seat;
    const Foe& source;
    int place;
};

// Counts distinct skills, with the blank one taken out: two cards of one skill, one of another and
// one without any give 2.
int Classes(const Asker& a) {
    std::set<std::string> classes;
    for (const Card* card : a.table.log.played) classes.insert(card->skill);
    classes.erase("");
    return Size(classes);
}

int OverGuildHall(const Table& table, const auto& term) {
    int sum = 0;
    for (int slot = 0; slot < kSpaces; ++slot) sum += table.HeroAt(slot) ? term(*table.hq[slot]) : 0;
    return sum;
}

int TopCost(const Asker& a) {
    int top = 0;
    for (const Card* card : a.table.hq) top = std::max(top, card ? card->cost : 0);
    return top;
}

// The Guild Hall card with the same index as the asker's city space. The mastermind's place, 5,
// and the default place, -1, both lie outside the range and give 0, as does an empty slot.
int CostBelow(const Asker& a) {
    return a.place >= 0 && a.place < kSpaces && a.table.hq[a.place] ? a.table.hq[a.place]->cost : 0;
}

int Occupied(const Asker& a) {
    return static_cast<int>(std::ranges::count_if(a.table.city, [](const Foe& foe) { return foe.card; }));
}

int Traitors(const Asker& a) {
    int count = 0;
    for (int slot = 0; slot < kSpaces; ++slot) count += a.table.TraitorAt(slot);
    return count;
}

int EscapedThralls(const Asker& a) {
    return static_cast<int>(std::ranges::count(a.table.escaped, "Risen Thrall", &Card::name));
}

// Words that effects and schemes may use to ask for a number. Count takes a word that is missing
// here as a trait to look for among the cards played this turn, so a misspelling raises no error
// in the lookup.
const std::map<std::string, int (*)(const Asker&)> kCounters{
    {"classes", Classes},
    {"villagers", [](const Asker& a) { return CountOf(a.seat.victory, Kind::Villager); }},
    {"villains", [](const Asker& a) { return CountOf(a.seat.victory, Kind::Villain); }},
    {"wounds",
     [](const Asker& a) {
         // Wounds in the deck or the played row are left out, unlike in PenaltiesOf, which goes
         // through Owned.
         return CountOf(Joined({&a.seat.hand, &a.seat.discard}), Kind::Wound);
     }},
    {"koGearlings", [](const Asker& a) { return CountOf(a.table.knockedOut, "gearlings"); }},
    {"koHeroes", [](const Asker& a) { return CountOf(a.table.knockedOut, "classed"); }},
    {"city", Occupied},
    {"twists", [](const Asker& a) { return a.table.Twists(); }},
    {"tactics", [](const Asker& a) { return a.table.tacticsWon; }},
    {"held", [](const Asker& a) { return Size(a.source.villagers); }},
    {"hostageCost", [](const Asker& a) { return a.source.hostage ? a.source.hostage->cost : 0; }},
    {"hqCost", CostBelow},
    {"hqTopCost", TopCost},
    {"hqClass",
     [](const Asker& a) {
         return OverGuildHall(a.table, [&](const Card& hero) { return hero.Is(a.source.card->burns); });
     }},
    {"twin", [](const Asker& a) { return IndexOf(a.table.escaped, a.source.card) >= 0 ? 1 : 0; }},
    {"escapedVillains", [](const Asker& a) { return CountOf(a.table.escaped, Kind::Villain); }},
    {"escapedVillagers", [](const Asker& a) { return CountOf(a.table.escaped, Kind::Villager); }},
    {"escapedThralls", EscapedThralls},
    {"escapedHeroes", [](const Asker& a) { return CountOf(a.table.escaped, Kind::Hero); }},
    {"heroDeck", [](const Asker& a) { return Size(a.table.heroDeck); }},
    {"woundStack", [](const Asker& a) { return Size(a.table.woundStack); }},
    {"hqVillains", Traitors},
    {"destroyed", [](const Asker& a) { return a.table.destroyed; }},
    {"fear", [](const Asker& a) { return a.table.fear; }},
};

}  // namespace

// A word other than "played", "discard" and "victory" gives the hand, and no word is rejected.
Pile& Seat::Zone(std::string_view word) {
    if (word == "played") return played;
    if (word == "discard") return discard;
    return word == "victory" ? victory : hand;
}

int Seat::VictoryPoints() const {
    int points = 0;
    for (const Card* card : victory) points += card->victoryPoints;
    return points;
}

Pile Seat::Shown() const {
    return Joined({&hand, &played});
}

// Leaves out the victory pile, which CardCount adds by itself, and `kept`, whose entries already
// lie in the hand or the played row and would be counted twice.
Pile Seat::Owned() const {
    return Joined({&deck, &hand, &played, &discard, &teleported});
}

int Penalties::Score() const {
    return std::max(0, kFullScore - strikes - twists - escapedVillagers - escapedVillains - rounds - wounds);
}

// Swaps from the back, drawing from the part not yet settled. A pile of n cards uses n - 1 numbers
// of the match's generator, so adding or dropping a shuffle changes what the same seed gives
// afterwards.
void Table::Shuffle(Pile& pile) {
    for (auto left = pile.size(); left > 1; --left) std::swap(pile[left - 1], pile[random() % left]);
}

int Table::SpaceOf(int id) const {
    for (int space = 0; space < kSpaces; ++space) {
        // The card is tested too, because an empty space still has an id, 0 by default.
        if (city[space].card && city[space].id == id) return space;
    }
    return -1;
}

// The walk needs no bound of its own: place 5 is the mastermind, whose card the constructor sets,
// so it ends there at the latest.
int Table::FirstCaptor() const {
    int place = 0;
    while (!At(place).card) ++place;
    return place;
}

int Table::Count(const std::string& counter, int seat, const Foe& source, int place) const {
    if (const auto found = kCounters.find(counter); found != kCounters.end()) {
        return found->second({*this, seats[seat], source, place});
    }
    // A card does not count itself. With three cards of the trait played, the asker among them,
    // the result is 2. One is taken off even if several copies of the asker were played.
    const bool countsItself = source.card->Is(counter) && IndexOf(log.played, source.card) >= 0;
    return CountOf(log.played, counter) - countsItself;
}

int Table::Strength(const Foe& foe, int place) const {
    const auto bonus = [&](const Card& giver) {
        int sum = 0;
        for (const Effect& effect : giver.effects) {
            // The filter is tested against the foe and not against the giver, so a scheme can
            // strengthen some villains and pass over others.
            if (effect.trigger != "power" || !foe.card->Matches(effect.only)) continue;
            // An effect of n = 2 whose counter gives 3 adds 6. Counters are asked for the seat on
            // turn, so one that reads a hand or a victory pile makes the same foe's strength
            // differ between players.
            sum += effect.n * (effect.per.empty() ? 1 : Count(effect.per, turn, foe, place));
        }
        return sum;
    };
    // A hero who stands as a foe is fought at cost plus 2, so one of cost 4 starts at 6. The
    // scheme's bonus passes over the mastermind.
    const int printed = foe.card->kind == Kind::Hero ? foe.card->cost + kVorrakBonus : foe.card->strength;
    return printed + bonus(*foe.card) + (place == kMastermindPlace ? 0 : bonus(*scheme->card));
}

int Table::Strength(int place) const {
    // With 2 portals open, places 0 and 1 fight at one more.
    return Strength(At(place), place) + (place < portals ? 1 : 0);
}

// Wraps the card in a passing Foe without captives so that the common sum can be used. The slot
// serves as the place, so "hqCost" reads this very card, and no portal point is added.
int Table::TraitorStrength(int slot) const {
    Foe traitor;
    traitor.card = hq[slot];
    return Strength(traitor, slot);
}

std::string Table::WhyNotFight(const Card& foe, int strength) const {
    for (const Effect& effect : foe.effects) {
        const auto qualifies = [&](const Card* hero) { return hero->Matches(effect.only); };
        // Cards still in the hand satisfy a guard as well as those played. The message names the
        // first entry of `only`, so a guard effect has to list one.
        if (effect.trigger == "guard" && std::ranges::none_of(Current().Shown(), qualifies)) {
            return "You need a " + effect.only.front() + " hero to attack " + foe.name;
        }
    }
    if ((upturned ? Current().recruit : Current().attack) >= strength) return {};
    return upturned ? "You need more recruit points" : "You need more attack points";
}

std::string Table::WhyNotAttack(int place) const {
    // The range is tested first because At throws for a place that is neither a space nor the
    // mastermind's.
    if (place < 0 || place > kMastermindPlace || !At(place).card) return "There is no villain there";
    return WhyNotFight(*At(place).card, Strength(place));
}

std::string Table::WhyNotAttackTraitor(int slot) const {
    if (slot < 0 || slot >= kSpaces || !TraitorAt(slot)) return "There is no villain there";
    return WhyNotFight(*hq[slot], TraitorStrength(slot));
}

std::string Table::WhyNotRecruit(const Card* card) const {
    if (!card || card->kind != Kind::Hero) return "That card cannot be recruited";
    if ((upturned ? Current().attack : Current().recruit) >= card->cost) return {};
    return upturned ? "You need more attack points" : "You need more recruit points";
}

int Table::EvilProgress() const {
    return Count(scheme->evilCounter, turn, mastermind);
}

bool Table::EvilHasWon() const {
    // These two counters run down and the others up. A limit of 0 on "woundStack" is met when the
    // stack is empty, a limit of 7 on "escapedVillains" when the seventh gets away.
    const bool countsDown = scheme->evilCounter == "heroDeck" || scheme->evilCounter == "woundStack";
    return countsDown ? EvilProgress() <= scheme->evilLimit : EvilProgress() >= scheme->evilLimit;
}

// Wounds are the seat's own, while the other causes weigh on all seats alike. Rounds are those
// completed before the present turn: with 3 seats, turn 7 gives 6 / 3 = 2.
Penalties Table::PenaltiesOf(int seat) const {
    return {
        .strikes = kStrikePenalty * CountOf(resolved, Kind::Strike),
        .twists = kTwistPenalty * Twists(),
        .escapedVillagers = kLostVillagerPenalty * CountOf(escaped, Kind::Villager),
        .escapedVillains = CountOf(escaped, Kind::Villain),
        .rounds = std::max(0, turnNumber - 1) / Size(seats),
        .wounds = CountOf(seats[seat].Owned(), Kind::Wound),
    };
}

int Table::CardCount() const {
    Pile all = Joined({&tactics, &hq, &heroDeck, &villainDeck, &villagerStack, &woundStack, &knockedOut, &escaped,
                       &resolved, &mastermind.villagers});
    for (const Foe& foe : city) {
        all.insert(all.end(), {foe.card, foe.hostage});
        all.insert(all.end(), foe.villagers.begin(), foe.villagers.end());
    }
    // Empty slots, empty spaces and missing hostages came in as nulls, which are no cards.
    std::erase(all, nullptr);
    int count = Size(all);
    for (const Seat& seat : seats) count += Size(seat.Owned()) + Size(seat.victory);
    for (const AllyPile& pile : allies) count += pile.count;
    return count;
}

}  // namespace standin::rules
