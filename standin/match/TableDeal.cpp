/*
 * Sets up a match: picks the mastermind and the scheme, builds the piles, and deals the Guild Hall
 * and the first hands. Choices and shuffles draw from the table's one generator in the order the
 * constructor runs them, so the same library, setup and seed give the same table, and moving a
 * step changes what follows it. The order also matters for the contents: leader and scheme decide
 * which groups are required, and the villain deck takes villagers from a stack that must be there
 * already.
 */
#include "standin/match/Table.h"

namespace standin::rules {

namespace {

/// What goes into a match of one to five seats.
struct Recipe {
    int heroes, villains, henchmen, villagers, strikes;
    int scarceWounds;  ///< The stack, where evil wins when it runs out.
};
// Indexed by the number of seats less one. Three seats read {5, 3, 1, 8, 5, 30}: five hero groups,
// three of villains, one of henchmen, eight villagers, five strikes, and 30 wounds where wounds
// are scarce.
constexpr Recipe kRecipes[] = {
    {5, 2, 1, 3, 3, 7}, {5, 2, 1, 6, 4, 19}, {5, 3, 1, 8, 5, 30}, {5, 3, 2, 10, 5, 40}, {6, 4, 2, 12, 5, 50},
};

constexpr int kStockels = 7;
constexpr int kParlans = 5;
constexpr int kOfficers = 30;
constexpr int kAlliesInPile = 10;
constexpr int kMostAllyPiles = 3;
constexpr int kVillagerStack = 30;
constexpr int kWoundStack = 30;

void Add(Pile& pile, const Card* card, int copies) {
    pile.insert(pile.end(), copies, card);
}

/// The item of that number, or else one of the usual ones by the seed.
template <class T>
const T& Choose(Table& table, const std::vector<T>& all, std::optional<int> number, const auto& usual) {
    std::vector<const T*> candidates;
    for (const T& item : all) {
        // A missing number equals no item and leads to the draw, as does a number that no item
        // has. A match returns before the generator is touched, so a fixed choice uses up no
        // random number.
        if (item.number == number) return item;
        if (usual(item)) candidates.push_back(&item);
    }
    return *candidates.at(table.random() % candidates.size());
}

/// Adds the required and the chosen groups of a type, then core groups by the seed until there are enough.
void AddGroups(Table& table, Pile& deck, std::string_view type, Words names, const QStringList& chosen, int count) {
    for (const QString& name : chosen) names.push_back(name.toStdString());
    std::vector<const Group*> taken;
    std::vector<const Group*> spare;
    for (const Group& group : table.library.Groups()) {
        if (group.type != type) continue;
        // Names that fit no group of this type are passed over. The villain deck relies on it,
        // giving the same required names for villains and for henchmen.
        if (Has(names, group.name)) {
            taken.push_back(&group);
        } else if (group.core) {
            spare.push_back(&group);
        }
    }
    // The count limits the filling up and not the named groups. With a count of 3, one named group
    // is joined by two drawn ones, while four named groups all stay.
    while (Size(taken) < count && !spare.empty()) {
        const auto next = spare.begin() + table.random() % spare.size();
        taken.push_back(*next);
        spare.erase(next);
    }
    for (const Group* group : taken) {
        for (const Card* card : group->cards) Add(deck, card, card->copies);
    }
}

/// The listed cards that belong in such a deck, the first on top. Without any, the usual deck.
Pile Deck(Table& table, Pile usual, const QStringList& listed, std::initializer_list<Kind> kinds, bool stacked) {
    Pile deck;
    for (const QString& name : listed) {
        const Card* card = table.library.Find(name.toStdString());
        // Each card goes in front of the earlier ones, so the first listed ends up at the back,
        // which is the top. Unknown names and cards of other kinds are dropped.
        if (card && std::ranges::count(kinds, card->kind)) deck.insert(deck.begin(), card);
    }
    // Stacking holds just for listed cards; the usual deck is shuffled in either case.
    if (stacked && !deck.empty()) return deck;
    if (deck.empty()) deck = std::move(usual);
    table.Shuffle(deck);
    return deck;
}

void StackVillagers(Table& table, int count, bool special) {
    for (const Card& card : table.library.Cards()) {
        if (special && card.kind == Kind::Villager && !card.group.empty()) Add(table.villagerStack, &card, 2);
    }
    // Plain villagers fill the stack up to the count: for 38 cards with ten special villagers at
    // two copies each, 18 are added.
    Add(table.villagerStack, table.library.Find("Villager"), count - Size(table.villagerStack));
    table.Shuffle(table.villagerStack);
}

Pile UsualVillainDeck(Table& table, const MatchSetup& setup, const Mastermind& leader, const Recipe& recipe) {
    Pile deck;
    const Words required{leader.leads, table.scheme->requiredGroup};
    AddGroups(table, deck, "Villain", required, setup.villains, recipe.villains);
    AddGroups(table, deck, "Henchmen", required, setup.henchmen, recipe.henchmen);
    // These come off the shuffled stack, so special villagers can be among them. The constructor
    // makes the stack larger by this same number beforehand.
    for (int i = 0; i < recipe.villagers; ++i) deck.push_back(TakeTop(table.villagerStack));
    Add(deck, table.library.Find("Master Strike"), recipe.strikes);
    Add(deck, table.library.Find("Scheme Twist"), table.scheme->card->copies);
    return deck;
}

void PileAllies(Table& table, const QStringList& chosen, int officers) {
    table.allies.push_back({table.library.Find("Baillie Tumblewick"), officers > 0 ? officers : kOfficers});
    for (const Group& group : table.library.Groups()) {
        const bool wanted = group.type == "Allies" && chosen.contains(QString::fromStdString(group.name));
        // The officers count towards the limit of three, so at most two chosen piles join them, in
        // the library's order.
        if (wanted && Size(table.allies) < kMostAllyPiles) table.allies.push_back({group.cards.at(0), kAlliesInPile});
    }
}

void AddSeat(Table& table, const SeatSetup& who, const MatchSetup& setup) {
    Pile starters;
    Add(starters, table.library.Find("Stockel"), kStockels);
    Add(starters, table.library.Find("Parlan"), kParlans);

    Seat seat;
    seat.name = who.name.toStdString();
    seat.bot = who.bot;
    seat.deck = Deck(table, starters, setup.customDecks.startingDeck, {Kind::Hero, Kind::Wound}, setup.rig.stacked);
    // The seat is not in table.seats yet, so the size is the number seated before it. With the
    // bonus the first seat gets 6 cards and the third 8, or fewer from a short deck.
    const int cards = kHandSize + (setup.rig.seatBonus ? Size(table.seats) : 0);
    while (Size(seat.hand) < cards && !seat.deck.empty()) seat.hand.push_back(TakeTop(seat.deck));
    table.seats.push_back(std::move(seat));
}

}  // namespace

Table::Table(const CardLibrary& cards, const MatchSetup& setup) : library(cards), random(setup.seed) {
    const int seatCount = Size(setup.seats);
    if (seatCount < 1 || seatCount > Size(std::to_array(kRecipes))) throw std::invalid_argument("One to five seats");
    const Recipe& recipe = kRecipes[seatCount - 1];

    // The table keeps pointers into the library, which must outlive it. The filter applies to the
    // draw alone, so an epic mastermind can still be asked for by number.
    const Mastermind& leader =
        Choose(*this, cards.Masterminds(), setup.mastermind, [](const Mastermind& m) { return m.core && !m.epic; });
    scheme = &Choose(*this, cards.Schemes(), setup.scheme,
                     [&](const Scheme& s) { return s.core && (s.solo || seatCount > 1); });
    mastermind.card = &leader.card;
    mastermindNumber = leader.number;
    tactics = Deck(*this, leader.tactics, setup.rig.tactics, {Kind::Tactic}, setup.rig.stacked);

    const CustomDecks& custom = setup.customDecks;
    const auto chosenOr = [](int chosen, int usual) { return chosen > 0 ? chosen : usual; };
    StackVillagers(*this, chosenOr(custom.villagerStack, kVillagerStack) + recipe.villagers, setup.specialVillagers);
    // With two seats the stack holds 19 wounds if the scheme counts them and 30 if not, unless the
    // setup gives a size above 0.
    Add(woundStack, cards.Find("Wound"),
        chosenOr(custom.woundStack, scheme->evilCounter == "woundStack" ? recipe.scarceWounds : kWoundStack));
    PileAllies(*this, setup.allies, custom.officers);
    // These lie among the resolved cards from the start, so Twists and PenaltiesOf count them
    // before one is drawn.
    Add(resolved, cards.Find("Scheme Twist"), custom.startingTwists);

    // The usual deck is built even when a listed one replaces it, so the villager stack shrinks
    // and the generator moves on in both cases.
    villainDeck = Deck(*this, UsualVillainDeck(*this, setup, leader, recipe), setup.customDecks.villainDeck,
                       {Kind::Villain, Kind::Villager, Kind::Twist, Kind::Strike}, setup.rig.stacked);
    Pile heroes;
    AddGroups(*this, heroes, "Hero", {}, setup.heroes, recipe.heroes);
    heroDeck = Deck(*this, heroes, setup.customDecks.heroDeck, {Kind::Hero}, setup.rig.stacked);
    for (const Card*& slot : hq) slot = TakeTop(heroDeck);

    for (const SeatSetup& who : setup.seats) AddSeat(*this, who, setup);
}

}  // namespace standin::rules
