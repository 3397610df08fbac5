/*
 * Picks a bot's next request by running a fixed series of steps, each of which offers its possible
 * moves with a worth to a shared Choice. The first step that leaves a worth above 0 decides, so
 * worths compete within a step and the order of steps ranks the kinds of move. NextMove only reads
 * the table and returns a single request, so it has to be asked again after each move until it
 * ends the turn. The worth functions below it are public and serve other decisions too.
 */
#include "standin/match/Bot.h"

namespace standin::rules::bot {

namespace {

constexpr double kWorthOfTactic = 20;
constexpr int kThinnestDeck = 9;
constexpr int kRoundsOfBuilding = 4;
constexpr int kWoundsWorthARest = 2;

/// Keeps the best of the requests offered to it.
struct Choice {
    void Offer(double worth, const json::object& fields) {
        // Best starts at 0, so an offer worth 0 or less is never taken. On a tie the earlier offer
        // stays, which keeps the choice repeatable.
        if (worth <= best) return;
        best = worth;
        request = {{"game", true}};
        Merge(request, fields);
    }

    double best = 0;
    json::object request;
};

/// Cards that draw or discard come first, while there is a hand to work on; cards that count others come last.
double Urgency(const Card& card) {
    const auto waits = [](const Effect& effect) { return !effect.after.empty() || !effect.per.empty(); };
    if (card.Does("redraw") || card.Does("convert") || card.Does("copy")) return 1;
    // Among the waiting cards the cheaper goes first: cost 2 gives 2.8 and cost 5 gives 2.5. Both
    // stay below the 4 of a plain card.
    if (std::ranges::any_of(card.effects, waits)) return 3 - card.cost / 10.0;
    return card.Does("draw") || card.Does("discard") ? 5 : 4;
}

void OfferPlays(const Table& table, Choice& choice) {
    const Pile& hand = table.Current().hand;
    for (int index = 0; index < Size(hand); ++index) {
        if (hand[index]->kind != Kind::Hero) continue;
        choice.Offer(Urgency(*hand[index]), {{"playCard", true}, {"cardIndex", index}});
    }
}

void OfferMastermind(const Table& table, Choice& choice) {
    if (table.WhyNotAttack(kMastermindPlace).empty()) choice.Offer(kWorthOfTactic, {{"attackMastermind", true}});
}

int FocusAttack(const Card& card) {
    const auto gives = [](const Effect& effect) { return effect.trigger == "focus" && effect.operation == "attack"; };
    const auto effect = std::ranges::find_if(card.effects, gives);
    // Only the first such effect counts; 0 means that focusing this card gives no attack.
    return effect == card.effects.end() ? 0 : effect->n;
}

void OfferFocus(const Table& table, Choice& choice, const auto& worth) {
    const Seat& seat = table.Current();
    for (int index = 0; index < Size(seat.played); ++index) {
        const Card& card = *seat.played[index];
        // Skipping a cost of 0 also protects the division in OfferFocusForTactic.
        if (card.focusCost == 0 || card.focusCost > seat.recruit) continue;
        choice.Offer(worth(card), {{"focus", true}, {"name", card.name}, {"index", index}});
    }
}

void OfferFocusForTactic(const Table& table, Choice& choice) {
    OfferFocus(table, choice, [&](const Card& card) {
        // Whole focuses only: 5 recruit at a cost of 2 with 1 attack each gives 5 / 2 * 1 = 2
        // attack.
        const int attack = table.Current().recruit / card.focusCost * FocusAttack(card);
        // Taking off 10 leaves only targets worth more than that. The mastermind, at 20, still
        // scores 10.
        return WorthOfAttack(table, attack) - kWorthOfTactic / 2;
    });
}

void OfferSpareFocus(const Table& table, Choice& choice) {
    OfferFocus(table, choice, [&](const Card& card) {
        if (FocusAttack(card) > 0) return WorthOfAttack(table, FocusAttack(card));
        // A card that moves things scores 0, which Choice turns down, so the bot does not focus it
        // for that.
        return card.Does("move") ? 0.0 : 1.0;
    });
}

void OfferRest(const Table& table, Choice& choice) {
    // Resting this early, ahead of fights and recruits, takes two wounds in hand; the fallback in
    // NextMove is content with one.
    const bool hurt = CountOf(table.Current().hand, Kind::Wound) >= kWoundsWorthARest;
    if (hurt && !table.log.acted) choice.Offer(1, {{"endTurn", true}, {"rest", true}});
}

void OfferFights(const Table& table, Choice& choice) {
    for (int index = 0; index < kSpaces; ++index) {
        if (table.WhyNotAttack(index).empty()) {
            choice.Offer(WorthOfDefeating(table, index), {{"attackVillain", true}, {"index", index}});
        }
        if (table.WhyNotAttackTraitor(index).empty()) {
            choice.Offer(kWorthOfTactic / 2, {{"attackVillainGuild", true}, {"index", index}});
        }
    }
}

void OfferRecruits(const Table& table, Choice& choice) {
    const auto offer = [&](const Card* card, std::optional<int> slot) {
        // Comes before any use of the card's fields, so an empty slot has to get a reason here.
        if (!table.WhyNotRecruit(card).empty()) return;
        json::object request{{"recruit", true}, {"name", card->name}};
        // Only guild hall heroes carry an index; a request for an ally goes by name alone.
        if (slot) request["index"] = *slot;
        choice.Offer(WorthOfBuying(table, table.Current(), *card), request);
    };
    for (int slot = 0; slot < kSpaces; ++slot) offer(table.hq[slot], slot);
    for (const AllyPile& pile : table.allies) {
        if (pile.count > 0) offer(pile.card, std::nullopt);
    }
}

}  // namespace

json::object NextMove(const Table& table) {
    Choice choice;
    for (const auto offer :
         {OfferPlays, OfferMastermind, OfferFocusForTactic, OfferRest, OfferFights, OfferRecruits, OfferSpareFocus}) {
        offer(table, choice);
        // Stops at the first step with a result: a playable hero in hand is played before any
        // fight is considered.
        if (choice.best > 0) return choice.request;
    }
    const bool rest = !table.log.acted && CountOf(table.Current().hand, Kind::Wound) > 0;
    return {{"game", true}, {"endTurn", true}, {"rest", rest}};
}

double Worth(const Card& card) {
    if (card.kind == Kind::Wound) return -1;
    // Attack 2, recruit 1 and cost 4 with an effect make 2 + 0.7 + 1.2 = 3.9. The cost stands for
    // the effects, so it counts only when there are some.
    return card.attack + 0.7 * card.recruit + (card.effects.empty() ? 0 : 0.3 * card.cost);
}

double WorthOfLosing(const Seat& owner, const Card& card) {
    // With nine heroes or fewer, losing one brings no gain. A hero worth 1 then scores -1 instead
    // of 0.2, while a wound scores 2.2 either way.
    const bool thin = card.kind == Kind::Hero && CountOf(owner.Owned(), Kind::Hero) <= kThinnestDeck;
    return (thin ? 0 : 1.2) - Worth(card);
}

double WorthOfBuying(const Table& table, const Seat& buyer, const Card& card) {
    // Recruit builds the deck and attack wins the match; late on, a weak card only gets in the way.
    const bool building = table.turnNumber <= kRoundsOfBuilding * Size(table.seats);
    // An empty word would match cards that have no group, so "-" takes its place.
    const double kin = 0.1 * CountOf(buyer.Owned(), card.skill.empty() ? "-" : card.skill);
    return Worth(card) + kin + (building ? 0.4 * card.recruit : -0.3 * card.recruit - 1);
}

double WorthOfDefeating(const Table& table, int place) {
    if (place == kMastermindPlace) return kWorthOfTactic;
    const Foe& foe = table.At(place);
    const bool schemeNeedsIt = foe.card->kind == Kind::Hero || foe.card->group.empty();
    // Strength 4 at place 2 with one villager gives 1 + 2 + 0.6 + 1 = 4.6, or 7.6 when the scheme
    // needs it.
    return 1 + 0.5 * table.Strength(place) + 0.3 * place + Size(foe.villagers) + (schemeNeedsIt ? 3 : 0);
}

double WorthOfAttack(const Table& table, int extra) {
    double best = 0;
    for (int place = 0; place <= kMastermindPlace && !table.upturned; ++place) {
        // Empty places and foes already within reach come out at 0 or less and are skipped. With
        // attack 3 against strength 5, an extra 2 counts and an extra 1 does not.
        const int lacking = table.At(place).card ? table.Strength(place) - table.Current().attack : 0;
        if (lacking > 0 && lacking <= extra) best = std::max(best, WorthOfDefeating(table, place));
    }
    return best;
}

double ShareOfCostly(const Seat& seat) {
    const Pile owned = seat.Owned();
    // The added 1 avoids dividing by zero for a seat without cards: 6 costly cards out of 11 give
    // 6 / 12 = 0.5.
    return 1.0 * std::ranges::count_if(owned, [](const Card* card) { return card->cost > 0; }) / (Size(owned) + 1);
}

}  // namespace standin::rules::bot
