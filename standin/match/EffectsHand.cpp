// Operations that pick among a seat's own cards, or from a pile laid out for it.

#include "standin/match/Bot.h"
#include "standin/match/Effects.h"

namespace standin::rules {

namespace {

constexpr int kWoundPilePrompt = 10;

/// A card in one of a seat's zones.
struct Pick {
    std::string zone;
    // The position in the zone when the options were made; it holds only while the zone is
    // unchanged.
    int index;
    const Card* card;
};

using Judge = std::function<std::optional<double>(const Pick&)>;  ///< Empty for a card that cannot be picked.
using Taker = std::function<void(const Pick&)>;

// Named constants, because the offer in PickFrom keeps the zones by reference; a temporary list
// would be gone by the time the offer runs.
const Words kHand{"hand"};
const Words kShown{"hand", "played"};

Question PickFrom(const Casting& c, const Words& zones, Judge judge, Taker take) {
    Question question = c.Pose();
    question.readsPiles = Has(zones, "discard") || Has(zones, "victory");
    question.offer = [&c, &zones, judge, take] {
        Options options;
        for (const std::string& zone : zones) {
            const Pile& pile = c.seat.Zone(zone);
            for (int index = 0; index < Size(pile); ++index) {
                const Pick pick{zone, index, pile[index]};
                // The judge sees only cards that match the effect, and an empty result leaves the
                // card out.
                const std::optional<double> worth = pick.card->Matches(c.effect.only) ? judge(pick) : std::nullopt;
                if (!worth) continue;
                json::object reply{{"location", zone}};
                if (c.effect.prompt != kWoundPilePrompt) reply["cardIndex"] = index;
                options.push_back({reply, *worth, [take, pick] { take(pick); }});
            }
        }
        return options;
    };
    return question;
}

/// One option for each different card of the pile that passes the test.
Question PickByName(const Casting& c, const Pile& pile, const auto& passes, double sign,
                    std::function<void(const Card*)> take) {
    Pile cards;
    // Copies that share one card pointer become a single option. The list is fixed here and holds
    // no positions, so `take` has to find the card in its pile again.
    for (const Card* card : pile) {
        if (passes(card) && IndexOf(cards, card) < 0) cards.push_back(card);
    }
    Question question = c.Pose({{"cardNames", Names(cards)}});
    question.offer = [cards, sign, take] {
        Options options;
        for (const Card* card : cards) {
            const double worth = sign * (card->cost + card->strength);
            options.push_back({{{"cardName", card->name}}, worth, [take, card] { take(card); }});
        }
        return options;
    };
    return question;
}

double Spare(const Pick& pick) {
    return -bot::Worth(*pick.card);
}

Attempt DiscardCards(const Casting& c, int count) {
    Pile discarded;
    // A bot first discards cards that return to the hand, at 10. Others get 2 minus their worth,
    // so a card worth 3 gets -1.
    Question question = PickFrom(
        c, kHand, [](const Pick& pick) { return pick.card->Does("returnToHand") ? 10 : 2 + Spare(pick); },
        [&](const Pick& pick) {
            discarded.push_back(pick.card);
            c.seat.discard.push_back(c.game.TakeFromHand(c.cause.seat, pick.index));
        });
    question.picks = count;
    question.details["displayText"] = "Discard a card from your hand.";
    const bool did = co_await c.Ask(question);
    // Discard effects wait until the question is over, so that they cannot shift the hand while
    // its positions are in use. An empty list does nothing.
    co_await Discarded(c.game, c.cause.seat, discarded);
    co_return did;
}

Attempt Discard(const Casting& c) {
    return DiscardCards(c, c.Amount());
}

Attempt DiscardTo(const Casting& c) {
    // A hand of six and an amount of four means two discards.
    return DiscardCards(c, Size(c.seat.hand) - c.Amount());
}

Attempt Topdeck(const Casting& c) {
    Question question = PickFrom(c, kHand, Spare, [&](const Pick& pick) {
        // The back of the deck is its top, so the last card picked is drawn first.
        c.seat.deck.push_back(c.game.TakeFromHand(c.cause.seat, pick.index));
    });
    question.picks = c.Amount();
    co_return co_await c.Ask(question);
}

/// The knock-out prompts each have their own way to learn which zones to open.
json::object ZoneHints(const Options& options) {
    // One entry per option, so a zone repeats for each of its cards, and "cardIndicies" gets the
    // same length.
    json::array locations;
    for (const Option& option : options) locations.push_back(option.reply.at("location"));
    const auto offers = [&](const char* zone) { return std::ranges::count(locations, json::value(zone)) > 0; };
    return {
        {"from", "discard"},
        {"locations", locations},
        {"cardIndicies", json::array(locations.size(), 0)},
        {"cardsInHand", offers("hand")},
        {"cardsInDiscard", offers("discard")},
        {"gearlingsInHand", offers("hand")},
        {"gearlingsInDiscard", offers("discard")},
    };
}

Attempt KnockOut(const Casting& c) {
    const auto judge = [&](const Pick& pick) {
        // Losing a card from the victory pile costs its points. Elsewhere a hero still in hand
        // gets 0.3 less, so that of two otherwise equal cards a bot gives up the played one.
        if (pick.zone == "victory") return -1.0 * pick.card->victoryPoints;
        const bool stillToPlay = pick.zone == "hand" && pick.card->kind == Kind::Hero;
        return bot::WorthOfLosing(c.seat, *pick.card) - (stillToPlay ? 0.3 : 0);
    };
    Question question = PickFrom(c, c.effect.from, judge,
                                 [&](const Pick& pick) { c.game.KnockOut(c.cause.seat, pick.zone, pick.index); });
    question.picks = c.Amount();
    // Calls the offer early just to read the zones from its replies; no option is taken here.
    Merge(question.details, ZoneHints(question.offer()));
    question.details["displayText"] = "KO one of your heroes.";
    co_return co_await c.Ask(question);
}

Attempt Reveal(const Casting& c) {
    // Only this position is barred, so another copy of the card may still be revealed. If the card
    // is not among the played ones, the index is negative and bars nothing.
    const int itself = IndexOf(c.seat.played, c.cause.card);
    const auto judge = [&](const Pick& pick) {
        return pick.zone == "played" && pick.index == itself ? std::nullopt : std::optional(1.0);
    };
    Question question = PickFrom(c, kShown, judge, [&](const Pick& pick) {
        c.game.audience.TellOthers(c.cause.seat,
                                   Message("revealCard", {{"revealCard", pick.card->name}, {"owner", c.seat.name}}));
    });
    co_return co_await c.Ask(question);
}

Attempt Keep(const Casting& c) {
    const auto judge = [&](const Pick& pick) {
        // Copies are counted: with two shown and one kept, the card is still on offer; with both
        // kept it is not. Keeping only notes the card, which stays where it is.
        const bool allKept =
            std::ranges::count(c.seat.kept, pick.card) >= std::ranges::count(c.seat.Shown(), pick.card);
        return allKept ? std::nullopt : std::optional(bot::Worth(*pick.card));
    };
    Question question = PickFrom(c, kShown, judge, [&](const Pick& pick) { c.seat.kept.push_back(pick.card); });
    // The effect must have at least one entry in `only`, or `at` throws.
    question.details["type"] = c.effect.only.at(0);
    co_return co_await c.Ask(question);
}

Attempt Copy(const Casting& c) {
    Cause copy = c.cause;
    const auto judge = [](const Pick& pick) {
        // Cards that copy are left out; otherwise two of them could copy each other without end.
        return pick.card->Does("copy") ? std::nullopt : std::optional(bot::Worth(*pick.card));
    };
    Question question = PickFrom(c, c.effect.from, judge, [&](const Pick& pick) { copy.card = pick.card; });
    const bool picked = co_await c.Ask(question);
    if (!picked) co_return false;
    // The picked card's points are given first and its "play" effects follow, for the same seat
    // and foe. The card itself does not move.
    c.game.Gain(copy.seat, Currency::Attack, copy.card->attack);
    c.game.Gain(copy.seat, Currency::Recruit, copy.card->recruit);
    c.game.ShowPoints(copy.seat);
    co_await Trigger(c.game, "play", copy);
    co_return true;
}

Attempt Pass(const Casting& c) {
    Question question = PickFrom(c, kHand, Spare, [&](const Pick& pick) {
        const Card* card = c.game.TakeFromHand(c.cause.seat, pick.index);
        // The seat after the last is seat 0, so with four seats 3 passes to 0. A lone seat is its
        // own neighbour, and its card goes to the discard pile instead.
        const int neighbour = (c.cause.seat + 1) % Size(c.table.seats);
        if (neighbour == c.cause.seat) return c.seat.discard.push_back(card);
        c.game.AddToHand(neighbour, card);
    });
    co_return co_await c.Ask(question);
}

Attempt Reclaim(const Casting& c) {
    Pile& knockedOut = c.table.knockedOut;
    Question question = PickByName(
        c, knockedOut, [](const Card* card) { return !card->skill.empty(); }, 1,
        [&](const Card* card) { c.game.AddToDiscard(c.cause.seat, TakeAt(knockedOut, IndexOf(knockedOut, card))); });
    question.details["displayText"] = "Choose a hero to bring back from the KO pile.";
    co_return co_await c.Ask(question);
}

Attempt RestoreTactic(const Casting& c) {
    Question question = PickByName(
        c, c.seat.victory, [&](const Card* card) { return card->kind == Kind::Tactic && card != c.cause.card; }, 1,
        [&](const Card* card) {
            // Undoes the win: the tactic leaves the victory pile, is shuffled in with the
            // remaining ones, and the count of tactics won drops by one to match.
            MoveCard(card, c.seat.victory, c.table.tactics);
            c.table.Shuffle(c.table.tactics);
            --c.table.tacticsWon;
            c.game.audience.TellAll(Message("addTacticToMastermind", {{"tacticsCount", Size(c.table.tactics)}}));
        });
    co_return co_await c.Ask(question);
}

Attempt ReturnVillain(const Casting& c) {
    // The negative sign makes a bot prefer to give back the card with the least cost and strength.
    Question question = PickByName(
        c, c.seat.victory, [&](const Card* card) { return card->Matches(c.effect.only); }, -1,
        [&](const Card* card) { MoveCard(card, c.seat.victory, c.table.villainDeck); });
    co_return co_await c.Ask(question);
}

}  // namespace

Operations HandOperations() {
    return {
        {"discard", Discard},
        {"discardTo", DiscardTo},
        {"topdeck", Topdeck},
        {"ko", KnockOut},
        {"reveal", Reveal},
        {"keep", Keep},
        {"copy", Copy},
        {"pass", Pass},
        {"reclaim", Reclaim},
        {"restoreTactic", RestoreTactic},
        {"returnVillain", ReturnVillain},
    };
}

}  // namespace standin::rules
