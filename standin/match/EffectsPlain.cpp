// Operations that pick no card: points, draws, wounds, and choices of a number, a class or a seat.

#include "standin/match/Bot.h"
#include "standin/match/Effects.h"
#include "standin/match/Records.h"

namespace standin::rules {

namespace {

constexpr int kHealAmountsPrompt = 25;

// Gain only changes the totals, so ShowPoints has to follow for the clients to learn of them. A
// zero or negative amount changes nothing, sends nothing and counts as a failed attempt.
bool GainPoints(const Casting& c, Currency currency, int amount) {
    if (amount <= 0) return false;
    c.game.Gain(c.cause.seat, currency, amount);
    c.game.ShowPoints(c.cause.seat);
    return true;
}

Attempt Attack(const Casting& c) {
    co_return GainPoints(c, Currency::Attack, c.Amount());
}

Attempt Recruit(const Casting& c) {
    co_return GainPoints(c, Currency::Recruit, c.Amount());
}

// Succeeds if at least one card came. Asked for 3 with 2 cards left in deck and discard pile
// together, it draws 2 and still succeeds; with none left it fails.
Attempt Draw(const Casting& c) {
    co_return c.game.Draw(c.cause.seat, c.Amount()) > 0;
}

// Takes fewer villagers than asked when the stack runs dry, and fails only if it got none. They
// join the victory pile before their own "rescue" effects run, so those effects already find them
// there.
Attempt Rescue(const Casting& c) {
    Pile villagers;
    while (Size(villagers) < c.Amount() && !c.table.villagerStack.empty()) {
        villagers.push_back(TakeTop(c.table.villagerStack));
    }
    if (villagers.empty()) co_return false;
    c.game.AddToVictory(c.cause.seat, villagers);
    co_await c.game.Rescued(c.cause.seat, villagers);
    co_return true;
}

Attempt Wound(const Casting& c) {
    if (c.table.woundStack.empty()) co_return false;
    const bool agreed = co_await c.Agree(bot::WorthOfAttack(c.table, 3) - 1);
    if (!agreed) co_return false;

    int count = c.Amount();
    // A copy, because the loop suspends at each trigger and an effect may change the hand
    // meanwhile, which would invalidate iterators into the live pile.
    const Pile hand = c.seat.hand;
    for (const Card* card : hand) {
        if (count == 0) break;
        const Cause holder{c.cause.seat, card};
        const bool blocked = co_await Trigger(c.game, "wounded", holder);
        // A block takes off exactly one wound, since true counts as 1. With an amount of 2 and one
        // card blocking, 1 wound is left; once the count is 0 the remaining cards are not asked.
        count -= blocked;
    }
    // Clamped only now, after the triggers, so that the stack is measured as it stands when the
    // wounds are taken.
    count = std::min(count, Size(c.table.woundStack));
    if (count == 0) co_return false;
    // The top wound stands for all the wounds taken, so the stack is treated as copies of one
    // card. It must be read before the resize, which may leave the stack empty.
    c.game.AddToDiscard(c.cause.seat, c.table.woundStack.back(), count);
    c.table.woundStack.resize(Size(c.table.woundStack) - count);
    co_return true;
}

// Changes nothing on the table: the result is the whole effect. It hands on the attempt from Agree
// and is no coroutine itself.
Attempt Block(const Casting& c) {
    return c.Agree(1);
}

// Officers are the first ally pile. A pile is one card and a count, so gaining one lowers the
// count and adds the shared card pointer to the discard pile.
Attempt GainOfficer(const Casting& c) {
    AllyPile& officers = c.table.allies.front();
    if (officers.count == 0) co_return false;
    const bool agreed = co_await c.Agree(bot::WorthOfBuying(c.table, c.seat, *officers.card));
    if (!agreed) co_return false;
    --officers.count;
    c.game.AddToDiscard(c.cause.seat, officers.card);
    co_return true;
}

Attempt Redraw(const Casting& c) {
    // The worth falls with each hero already in hand: for an amount of 6, a hand with 4 heroes
    // gives 2 and one with 6 gives 0.
    const bool agreed = co_await c.Agree(c.Amount() - CountOf(c.seat.hand, Kind::Hero));
    if (!agreed) co_return false;
    // DiscardHand empties the hand, so the cards are copied first for Discarded to work on. The
    // new cards are drawn only after that has finished.
    const Pile discarded = c.seat.hand;
    c.game.DiscardHand(c.cause.seat);
    co_await Discarded(c.game, c.cause.seat, discarded);
    c.game.Draw(c.cause.seat, c.Amount());
    co_return true;
}

Attempt Pay(const Casting& c) {
    // The price is checked before the question is put, because Spend subtracts without a check of
    // its own.
    if (c.seat.recruit < c.Amount()) co_return false;
    const bool agreed = co_await c.Agree(1);
    if (!agreed) co_return false;
    c.game.Spend(c.cause.seat, Currency::Recruit, c.Amount());
    c.game.ShowPoints(c.cause.seat);
    co_return true;
}

Attempt ReturnToHand(const Casting& c) {
    if (IndexOf(c.seat.discard, c.cause.card) < 0) co_return false;
    const bool agreed = co_await c.Agree(1);
    if (!agreed) co_return false;
    // The position is looked up again, since the discard pile may have changed while the answer
    // was awaited.
    c.game.AddToHand(c.cause.seat, TakeAt(c.seat.discard, IndexOf(c.seat.discard, c.cause.card)));
    co_return true;
}

// Works only for a card that has an ally pile and lies in the played row. The card goes back by
// raising the count of that pile; it does not enter the KO pile.
Attempt Retire(const Casting& c) {
    const auto pile = std::ranges::find(c.table.allies, c.cause.card, &AllyPile::card);
    if (pile == c.table.allies.end() || IndexOf(c.seat.played, c.cause.card) < 0) co_return false;
    const bool agreed = co_await c.Agree(1);
    if (!agreed) co_return false;
    c.game.RemoveFromPlayed(c.cause.seat, IndexOf(c.seat.played, c.cause.card));
    ++pile->count;
    co_return true;
}

Attempt ChooseClass(const Casting& c) {
    Question question = c.Pose({{"displayText", "Name a class: gain attack for each such hero you have."}});
    question.offer = [&] {
        Options options;
        for (const QString name : {"Strength", "Intelligence", "Skill", "Magic", "Ranged"}) {
            // The client gets the capitalised name while the count uses the lower-case one. With
            // an amount of 2 and three matching heroes the option is worth 6 attack.
            const int attack = c.Amount() * CountOf(c.seat.Shown(), name.toLower().toStdString());
            // The attack is captured by value because it ends with its loop pass. Capturing c by
            // reference works since this coroutine's frame lives until Ask has finished.
            options.push_back({{{"type", name.toStdString()}}, 1.0 * attack, [&c, attack] {
                                   GainPoints(c, Currency::Attack, attack);
                               }});
        }
        return options;
    };
    co_return co_await c.Ask(question);
}

Attempt Convert(const Casting& c) {
    if (c.seat.recruit == 0) co_return false;
    Question question = c.Pose({{"displayText", "Turn any amount of recruit into attack."},
                                {"choiceLimit", c.seat.recruit},
                                {"type", "recruit"}});
    question.offer = [&] {
        Options options;
        // Zero is offered too, so 4 recruit gives five options.
        for (int amount = 0; amount <= c.seat.recruit; ++amount) {
            // Each recruit given up costs half a point of worth: turning in 4 is rated at the
            // worth of 4 attack less 2.
            const double worth = bot::WorthOfAttack(c.table, amount) - 0.5 * amount;
            options.push_back({{{"choiceAmount", amount}}, worth, [&c, amount] {
                                   // Spending comes first so that the one message sent by
                                   // GainPoints shows both new totals. For an amount of 0 neither
                                   // total changes and nothing is sent.
                                   c.game.Spend(c.cause.seat, Currency::Recruit, amount);
                                   GainPoints(c, Currency::Attack, amount);
                               }});
        }
        return options;
    };
    co_return co_await c.Ask(question);
}

Attempt Resist(const Casting& c) {
    // The points paid can exceed neither the twists so far nor the fear left, which keeps the
    // subtraction below from passing zero.
    const int limit = std::min(c.table.Twists(), c.table.fear);
    if (limit == 0 || c.seat.attack + c.seat.recruit == 0) co_return false;
    Question question = c.Pose(records::Points(c.seat));
    question.details["schemesPlayed"] = limit;
    question.mayDecline = true;
    question.offer = [&] {
        Options options;
        for (int attack = 0; attack <= std::min(limit, c.seat.attack); ++attack) {
            // Offers each split whose sum stays within the limit. With a limit of 2, 1 attack and
            // 5 recruit, the pairs are 0+0, 0+1, 0+2, 1+0 and 1+1.
            for (int recruit = 0; recruit <= std::min(limit - attack, c.seat.recruit); ++recruit) {
                options.push_back({{{"attack", attack}, {"recruit", recruit}}, 1.0 * (attack + recruit), [=, &c] {
                                       c.game.Spend(c.cause.seat, Currency::Attack, attack);
                                       c.game.Spend(c.cause.seat, Currency::Recruit, recruit);
                                       c.game.ShowPoints(c.cause.seat);
                                       c.table.fear -= attack + recruit;
                                   }});
            }
        }
        return options;
    };
    co_return co_await c.Ask(question);
}

void KnockOutWounds(Game& game, int seat, const std::string& zone, int count) {
    const Card* wound = game.table.library.Find("Wound");
    // The index is searched afresh on each pass because every knock-out shifts the cards behind
    // it. The count must not exceed the copies of this wound in the zone.
    for (int i = 0; i < count; ++i) game.KnockOut(seat, zone, IndexOf(game.table.seats[seat].Zone(zone), wound));
}

// Puts two questions: whose wounds to heal, then how many from hand and discard pile. The second
// goes to the patient, who need not be the seat that played the card.
Attempt Heal(const Casting& c) {
    const auto wounds = [&](int seat, const char* zone) {
        return CountOf(c.table.seats[seat].Zone(zone), Kind::Wound);
    };
    int patient = 0;
    Question whom = c.Pose();
    whom.offer = [&] {
        Options options;
        for (int seat = 0; seat < Size(c.table.seats); ++seat) {
            const double worth = wounds(seat, "hand") + wounds(seat, "discard");
            options.push_back({{{"playerIndex", seat}}, worth, [&patient, seat] { patient = seat; }});
        }
        // When no seat has a wound the offer is empty instead of a list of worthless choices.
        // Taking the maximum needs at least one option, which at least one seat provides.
        return std::ranges::max(options, {}, &Option::worth).worth > 0 ? options : Options();
    };
    const bool chosen = co_await c.Ask(whom);
    // Counted after the first answer, because only then is the patient known.
    const int inHand = wounds(patient, "hand");
    const int inDiscard = wounds(patient, "discard");
    if (!chosen || inHand + inDiscard == 0) co_return false;

    Question howMany = c.Pose({{"handWounds", inHand}, {"discardWounds", inDiscard}});
    howMany.seat = patient;
    howMany.prompt = kHealAmountsPrompt;
    howMany.mayDecline = howMany.readsPiles = true;
    howMany.offer = [&] {
        Options options;
        for (int hand = 0; hand <= inHand; ++hand) {
            // Every combination is offered, including none at all: 2 wounds in hand and 1 in the
            // discard pile give 3 times 2, or six options.
            for (int discard = 0; discard <= inDiscard; ++discard) {
                options.push_back({{{"handWounds", hand}, {"discardWounds", discard}}, 1.0 * (hand + discard), [=, &c] {
                                       KnockOutWounds(c.game, patient, "hand", hand);
                                       KnockOutWounds(c.game, patient, "discard", discard);
                                   }});
            }
        }
        return options;
    };
    co_return co_await c.Ask(howMany);
}

}  // namespace

// The functions above are local to this file, so an operation can be reached from outside only
// through its entry here.
Operations PlainOperations() {
    return {
        {"attack", Attack},
        {"recruit", Recruit},
        {"draw", Draw},
        {"rescue", Rescue},
        {"wound", Wound},
        {"block", Block},
        {"redraw", Redraw},
        {"gainOfficer", GainOfficer},
        {"pay", Pay},
        {"retire", Retire},
        {"returnToHand", ReturnToHand},
        {"chooseClass", ChooseClass},
        {"convert", Convert},
        {"resist", Resist},
        {"heal", Heal},
    };
}

}  // namespace standin::rules
