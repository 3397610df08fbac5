// Operations on the Guild Hall, the city and the scheme.

#include "standin/match/Bot.h"
#include "standin/match/Effects.h"
#include "standin/match/Records.h"

namespace standin::rules {

namespace {

constexpr int kForest = 2;
constexpr int kMountains = 4;
constexpr int kLastUpturn = 6;

/// The one prompt to defeat a villain whose client does not mark the pick as attacked.
constexpr int kUnmarkedDefeatPrompt = 81;
constexpr int kCityIndexPrompt = 18;
constexpr int kMoveAnywherePrompt = 39;

// Both bounds are inclusive and a missing one lets every value through. Only the maximum is
// scaled: with max 3 and scale 2, a value of 6 passes and 7 does not.
bool Within(const Effect& effect, int value, int scale = 1) {
    return value >= effect.min.value_or(value) && (!effect.max || value <= *effect.max * scale);
}

std::vector<int> MatchingSlots(const Casting& c) {
    std::vector<int> found;
    for (int slot = 0; slot < kSpaces; ++slot) {
        const Card* hero = c.table.hq[slot];
        // HeroAt comes first, so `hero` is dereferenced only for a slot that holds a hero.
        if (c.table.HeroAt(slot) && hero->Matches(c.effect.only) && Within(c.effect, hero->cost)) found.push_back(slot);
    }
    return found;
}

/// -1 when the Guild Hall has no hero.
int CheapestSlot(const Casting& c) {
    const std::vector<int> found = MatchingSlots(c);
    // min needs a non-empty range, hence the test. On a tie the lowest slot wins: costs 4, 2, 2 in
    // slots 0 to 2 give slot 1.
    return found.empty() ? -1 : std::ranges::min(found, {}, [&](int slot) { return c.table.hq[slot]->cost; });
}

/// `sign` says whether a bot wants the best hero or the worst.
Question PickHero(const Casting& c, double sign, std::function<void(const Card*)> take) {
    Question question = c.Pose();
    // The options keep `c` by reference, so the Casting must outlive the question; Apply holds it
    // in its frame until the operation ends. Slots are read when the offer is made, not when the
    // question is built.
    question.offer = [&c, sign, take] {
        // These two prompts answer as a recruit does.
        const char* key = c.effect.prompt == 7 || c.effect.prompt == 14 ? "index" : "cardIndex";
        Options options;
        for (const int slot : MatchingSlots(c)) {
            options.push_back({{{key, slot}, {"location", "hq"}}, sign * bot::Worth(*c.table.hq[slot]), [=, &c] {
                                   take(c.game.TakeFromGuildHall(slot));
                               }});
        }
        return options;
    };
    return question;
}

Attempt GainHero(const Casting& c) {
    Question question = PickHero(c, 1, [&](const Card* hero) {
        ++c.seat.stats.heroesRecruited;
        c.game.AddToDiscard(c.cause.seat, hero);
    });
    co_return co_await c.Ask(question);
}

Attempt KnockOutHero(const Casting& c) {
    Question question = PickHero(c, -1, [&](const Card* hero) { c.table.knockedOut.push_back(hero); });
    question.details["displayText"] = "KO a hero from the Guild Hall.";
    // Prompt 0 allows as many picks as the Guild Hall has slots.
    if (c.effect.prompt == 0) question.picks = kSpaces;
    co_return co_await c.Ask(question);
}

Attempt BuryHero(const Casting& c) {
    Pile& deck = c.table.heroDeck;
    // Heroes are taken from the back of the deck, so the front is its bottom and this hero comes
    // up last.
    Question question = PickHero(c, -1, [&](const Card* hero) { deck.insert(deck.begin(), hero); });
    co_return co_await c.Ask(question);
}

// `seatBySlot` has an entry for each slot, -1 where nobody gets the hero. A dealt hero counts as
// recruited and goes to the seat's discard pile.
void DealHeroes(const Casting& c, const std::vector<int>& seatBySlot) {
    for (const int slot : MatchingSlots(c)) {
        const int seat = seatBySlot[slot];
        if (seat < 0) continue;
        ++c.table.seats[seat].stats.heroesRecruited;
        c.game.AddToDiscard(seat, c.game.TakeFromGuildHall(slot));
    }
}

Attempt Deal(const Casting& c) {
    if (MatchingSlots(c).empty()) co_return false;
    json::array barred;
    for (int slot = 0; slot < kSpaces; ++slot) barred.emplace_back(c.table.TraitorAt(slot) ? 1 : 0);
    Question question = c.Pose({{"cardIndicies", barred}});
    question.offer = [&] {
        // Starts in ascending order, fillers of -1 first, so that next_permutation visits each
        // distinct arrangement once before it wraps round. Two seats and five slots would start at
        // -1, -1, -1, 0, 1 and give 20 options. There must be no more seats than slots.
        std::vector<int> order(kSpaces - Size(c.table.seats), -1);
        for (int seat = 0; seat < Size(c.table.seats); ++seat) order.push_back(seat);
        Options options;
        do {
            double worth = 0;
            // A seat placed on a slot without a matching hero gets nothing, so only matching slots
            // add worth.
            for (const int slot : MatchingSlots(c)) worth += order[slot] < 0 ? 0 : bot::Worth(*c.table.hq[slot]);
            options.push_back({{{"playerOrder", Listed(order)}}, worth, [&c, order] { DealHeroes(c, order); }});
        } while (std::ranges::next_permutation(order).found);
        return options;
    };
    co_return co_await c.Ask(question);
}

std::vector<int> OccupiedSpaces(const Table& table) {
    std::vector<int> spaces;
    for (int space = 0; space < kSpaces; ++space) {
        if (table.city[space].card) spaces.push_back(space);
    }
    return spaces;
}

/// Villains in the Guild Hall are out of reach of effects, which the client has to be told.
Question PoseAboutCity(const Casting& c) {
    const json::array city(1, "city");
    return c.Pose({{"locations", city}, {"alsoFrom", city}});
}

Attempt Defeat(const Casting& c) {
    std::vector<int> places = OccupiedSpaces(c.table);
    if (Has(c.effect.from, "mastermind")) places.push_back(kMastermindPlace);
    // Drops the places that the effect cannot beat: with "captor", those without villagers, then
    // those whose strength is out of range once the maximum is scaled.
    std::erase_if(places, [&](int place) {
        if (Has(c.effect.only, "captor") && c.table.At(place).villagers.empty()) return true;
        return !Within(c.effect, c.table.Strength(place), c.scale);
    });

    const int limit = c.effect.max.value_or(0) * c.scale;
    Foe beaten;
    Question question = PoseAboutCity(c);
    question.details["gearlingsInKOpile"] = limit + 1;
    question.details["displayText"] =
        c.effect.max ? "Defeat a villain of " + std::to_string(limit) + " attack or less." : "Defeat a villain.";
    question.offer = [&] {
        Options options;
        for (const int place : places) {
            json::object reply{{"location", place == kMastermindPlace ? "mastermind" : "city"}};
            if (place != kMastermindPlace)
                reply[c.effect.prompt == kCityIndexPrompt ? "cityIndex" : "cardIndex"] = place;
            options.push_back({reply, bot::WorthOfDefeating(c.table, place), [&, place] {
                                   // Read when the option is taken, not when it is offered, so it
                                   // sees the question as it stands by then.
                                   const bool marked =
                                       !question.leftToTable && question.prompt != kUnmarkedDefeatPrompt;
                                   beaten = c.game.Defeat(place, marked ? Blow::Marked : Blow::Unmarked);
                               }});
        }
        return options;
    };
    const bool did = co_await c.Ask(question);
    // Aftermath has to be awaited, which the plain function in an option cannot do, so the foe is
    // carried out in `beaten` and dealt with once the question is over.
    if (did) co_await c.game.Aftermath(beaten);
    co_return did;
}

Attempt Capture(const Casting& c) {
    if (c.table.villagerStack.empty()) co_return false;
    // Prompt 0 captures without asking. The place is the space of the foe behind the effect,
    // unless the card is a mastermind or a scheme; a negative place means that nobody can hold the
    // villagers.
    if (c.effect.prompt == 0) {
        int place = c.table.SpaceOf(c.cause.foe);
        if (c.cause.card->kind == Kind::Mastermind) place = kMastermindPlace;
        if (c.cause.card->kind == Kind::Scheme) place = c.table.FirstCaptor();
        co_return place >= 0 && c.game.Capture(place, c.Amount());
    }
    Question question = PoseAboutCity(c);
    question.offer = [&] {
        Options options;
        // A bot favours weak villains at low spaces: strength 3 at space 1 is worth -4, strength 5
        // at space 0 is worth -5.
        for (const int space : OccupiedSpaces(c.table)) {
            options.push_back({{{"villainIndex", space}, {"location", "city"}},
                               -1.0 * (c.table.Strength(space) + space),
                               [&c, space] { c.game.Capture(space, c.Amount()); }});
        }
        return options;
    };
    co_return co_await c.Ask(question);
}

/// The reply that moves a villain from one space to another; empty where the effect does not allow that.
json::object MoveReply(const Casting& c, int from, int to) {
    const Words& goal = c.effect.to;
    // With "mountains" only the foe behind the effect moves, and only to one of the two named
    // spaces.
    if (Has(goal, "mountains")) {
        if (from != c.table.SpaceOf(c.cause.foe) || (to != kForest && to != kMountains)) return {};
        return {{"cardIndex", to}, {"location", "citySlot"}};
    }
    if (from == to || (Has(goal, "adjacent") && std::abs(from - to) > 1)) return {};
    if (!Has(goal, "forest")) return {{"currentIndex", from}, {"newIndex", to}};
    return to == kForest ? json::object{{"cardIndex", from}, {"location", "city"}} : json::object();
}

Attempt Move(const Casting& c) {
    Question question = PoseAboutCity(c);
    question.mayDecline = c.effect.may || c.effect.prompt == kMoveAnywherePrompt;
    question.offer = [&] {
        const auto threat = [&](int space) { return c.table.city[space].card ? c.table.Strength(space) : 0; };
        Options options;
        for (const int from : OccupiedSpaces(c.table)) {
            for (int to = 0; to < c.table.Standing(); ++to) {
                const json::object reply = MoveReply(c, from, to);
                // Positive when the stronger side ends at the lower space. Strength 5 at space 3
                // against strength 2 at space 1 gives (5 - 2) * (3 - 1) = 6, and moving the weaker
                // one the other way gives the same.
                const double worth = (threat(from) - threat(to)) * (from - to);
                if (!reply.empty()) options.push_back({reply, worth, [=, &c] { c.game.MoveFoe(from, to); }});
            }
        }
        return options;
    };
    co_return co_await c.Ask(question);
}

Attempt Portal(const Casting& c) {
    const int from = c.table.SpaceOf(c.cause.foe);
    // Searches down from the last standing space for an empty one above the foe. With five
    // standing spaces, the foe at 1 and space 4 taken, it goes to 3 if that is empty. When the foe
    // is not in the city, `from` is negative and the test below refuses.
    int to = c.table.Standing() - 1;
    while (to > from && c.table.city[to].card) --to;
    if (from < 0 || to <= from) co_return false;
    c.game.audience.TellAll(Message("portal", {{"cardName", c.cause.card->name}}));
    c.game.MoveFoe(from, to);
    co_return true;
}

Attempt Hostage(const Casting& c) {
    const int space = c.table.SpaceOf(c.cause.foe);
    const int slot = CheapestSlot(c);
    // Tested before anything is taken, so a failure leaves the Guild Hall as it was.
    if (space < 0 || slot < 0) co_return false;
    c.table.city[space].hostage = c.game.TakeFromGuildHall(slot);
    c.game.audience.TellAll(Message("captureHostage", {{"hqIndex", slot}, {"cityIndex", space}}));
    co_return true;
}

Attempt VillainDraw(const Casting& c) {
    if (c.table.villainDeck.empty()) co_return false;
    // Agree gives true at once when the effect is not optional, so the worth matters only where
    // there is a choice.
    const bool agreed = co_await c.Agree(bot::WorthOfAttack(c.table, 2) - 8);
    if (!agreed) co_return false;
    // Stops early once the game is decided.
    for (int i = 0; i < c.Amount() && !c.game.Decided(); ++i) co_await c.game.DrawVillain(false);
    co_return true;
}

Attempt AddTactic(const Casting& c) {
    c.table.tactics.insert(c.table.tactics.begin(), c.game.Make("Desperate Gambit"));
    c.game.audience.TellAll(Message("addTacticToMastermind", {{"tacticsCount", Size(c.table.tactics)}}));
    co_return true;
}

Attempt DarkPortal(const Casting& c) {
    // The count goes no higher than kMastermindPlace + 1; after that the operation does nothing,
    // and follow-ups do not run.
    if (c.table.portals > kMastermindPlace) co_return false;
    ++c.table.portals;
    c.game.audience.TellAll(Message("darkPortals", {{"darkPortals", records::Portals(c.table)}}));
    co_return true;
}

Attempt Raise(const Casting& c) {
    const Card* thrall = c.game.Make("Risen Thrall");
    co_await c.game.Enter(thrall, false);
    co_return true;
}

Attempt Vorrak(const Casting& c) {
    const int slot = CheapestSlot(c);
    if (slot < 0) co_return false;
    const Card* hero = c.game.TakeFromGuildHall(slot);
    // Fills the gap before Enter, so whatever happens during Enter finds the slot already dealt
    // with.
    c.game.RefillGuildHall();
    co_await c.game.Enter(hero, false);
    co_return true;
}

Attempt Infiltrate(const Casting& c) {
    Pile& deck = c.table.villainDeck;
    const auto villain = std::ranges::find(deck.rbegin(), deck.rend(), Kind::Villain, &Card::kind);
    const int slot = c.game.EmptiedSlot();
    // Needs a slot that is still empty, so it works as a follow-up to an operation that took a
    // hero. Nothing is taken unless both a villain and a slot are found.
    if (villain == deck.rend() || slot < 0) co_return false;
    c.table.hq[slot] = TakeAt(deck, IndexOf(deck, *villain));
    co_return true;
}

Attempt Shift(const Casting& c) {
    // Set at 2, 4 and 6 twists, cleared at odd counts and at any count past kLastUpturn.
    c.table.upturned = c.table.Twists() % 2 == 0 && c.table.Twists() <= kLastUpturn;
    co_return true;
}

Attempt DestroySpace(const Casting& c) {
    co_await c.game.DestroySpace();
    co_return true;
}

Attempt Fear(const Casting& c) {
    c.table.fear += c.Amount();
    co_return true;
}

}  // namespace

// The keys are the names that effects give in `operation`. Apply looks functions up by them, so
// renaming a key makes the lookup throw for effects that still use the old name.
Operations BoardOperations() {
    return {
        {"gainHero", GainHero},
        {"koHq", KnockOutHero},
        {"buryHq", BuryHero},
        {"deal", Deal},
        {"defeat", Defeat},
        {"capture", Capture},
        {"move", Move},
        {"portal", Portal},
        {"hostage", Hostage},
        {"addTactic", AddTactic},
        {"darkPortal", DarkPortal},
        {"villainDraw", VillainDraw},
        {"raise", Raise},
        {"vorrak", Vorrak},
        {"infiltrate", Infiltrate},
        {"shift", Shift},
        {"fear", Fear},
        {"destroySpace", DestroySpace},
    };
}

}  // namespace standin::rules
