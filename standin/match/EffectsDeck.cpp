// Operations that look at the top of the seats' decks.

#include "standin/match/Bot.h"
#include "standin/match/Effects.h"

namespace standin::rules {

namespace {

constexpr int kBlindDrawPrompt = 67;
constexpr int kOrderTopCardsPrompt = 84;
// Must equal the number of destinations that NameHero lists, as Orderings gives each card one.
constexpr int kCardsForStargazer = 3;

/// Null for a seat with no cards to draw.
const Card* TopCard(Game& game, int seat) {
    const Pile top = game.Top(seat, 1);
    return top.empty() ? nullptr : top.front();
}

/// The top card of each seat that has one.
struct Tops {
    // `seats` and `cards` run in step, and a seat without a card is left out, so a position here
    // is not a seat number: if only seats 0 and 2 have cards, position 1 is seat 2.
    explicit Tops(Game& game) {
        for (int seat = 0; seat < Size(game.table.seats); ++seat) {
            const Card* card = TopCard(game, seat);
            if (!card) continue;
            seats.push_back(seat);
            cards.push_back(card);
        }
    }

    json::object Details() const { return {{"cardNames", Names(cards)}, {"playerIndicies", Listed(seats)}}; }

    std::vector<int> seats;
    Pile cards;
};

// Putting a card back is worth 0, and the other destinations are measured against that. A card
// worth 2 gives 3.5 for a draw and -0.5 for a discard; discarding pays only for cards worth less
// than 1.5.
double WorthOfSending(const Seat& owner, const Card& card, std::string_view to) {
    if (to == "ko") return bot::WorthOfLosing(owner, card);
    if (to == "discard") return 1.5 - bot::Worth(card);
    return to == "draw" ? 1.5 + bot::Worth(card) : 0;
}

// Any other destination, such as "back", leaves the card on top of the deck.
void SendTop(Game& game, int seat, std::string_view to) {
    Seat& owner = game.table.seats[seat];
    if (to == "ko") game.KnockOutTop(seat);
    if (to == "discard") owner.discard.push_back(TakeTop(owner.deck));
    if (to == "draw") game.Draw(seat, 1);
}

/// One option for each way to share the top cards out among the destinations. Of cards that go back,
/// the first named ends on top.
Options Orderings(const Casting& c, Pile cards, const Words& to) {
    // next_permutation needs the sorted start and the same comparison to reach every order.
    // Comparing names makes copies of one card equal, so they add no duplicate options.
    const auto byName = [](const Card* a, const Card* b) { return a->name < b->name; };
    std::ranges::sort(cards, byName);
    Options options;
    do {
        double worth = 0;
        for (int i = 0; i < Size(cards); ++i) worth += WorthOfSending(c.seat, *cards[i], to[i]);
        options.push_back({{{"cardArray", Names(cards)}}, worth, [&c, cards, &to] {
                               // Lifts the cards off the deck, then puts them back from last to
                               // first, sending each one on while it is on top. For A, B, C with
                               // "draw", "back", "back", C and B go back, A is drawn and B is left
                               // on top. The deck must hold at least that many cards, which the
                               // callers check through Top.
                               c.seat.deck.resize(c.seat.deck.size() - cards.size());
                               for (int i = Size(cards) - 1; i >= 0; --i) {
                                   c.seat.deck.push_back(cards[i]);
                                   SendTop(c.game, c.cause.seat, to[i]);
                               }
                           }});
    } while (std::next_permutation(cards.begin(), cards.end(), byName));
    return options;
}

Attempt Sort(const Casting& c) {
    const Pile cards = c.game.Top(c.cause.seat, Size(c.effect.to));
    // Each destination needs a card, so with three destinations and two cards nothing happens.
    if (cards.size() < c.effect.to.size()) co_return false;
    Question question = c.Pose({{"cardNames", Names(cards)}, {"PutDeck", Names(cards)}, {"PutHand", json::array()}});
    question.offer = [&] { return Orderings(c, cards, c.effect.to); };
    co_return co_await c.Ask(question);
}

Attempt Peek(const Casting& c) {
    const int owner = c.cause.seat;
    const Card* card = TopCard(c.game, owner);
    if (!card) co_return false;
    const std::string& to = c.effect.to.at(0);
    Question question = c.Pose({{"cardName", card->name},
                                {"displayname", c.seat.name},
                                {"cardOwner", c.seat.name},
                                {"playerIndex", owner},
                                {"location", "deck"},
                                {"displayText", "Draw this card?"}});
    // The seat whose turn it is decides, even when the card belongs to another seat.
    question.seat = c.table.turn;
    // A draw is turned down by declining, so it has a single option; other destinations get an
    // explicit "putback" option that does nothing.
    question.mayDecline = to == "draw";
    question.offer = [&] {
        Option send{{}, WorthOfSending(c.seat, *card, to), [&] { SendTop(c.game, owner, to); }};
        if (question.mayDecline) {
            if (c.effect.prompt != kBlindDrawPrompt) send.reply["cardName"] = card->name;
            return Options{send};
        }
        send.reply["promptResult"] = to;
        return Options{send, {{{"promptResult", "putback"}}, 0, nullptr}};
    };
    co_return co_await c.Ask(question);
}

void FeastOn(const Casting& c, int seat) {
    // The knock-out comes first, because the message reads the card's name from the back of the KO
    // pile.
    c.game.KnockOutTop(seat);
    const json::object message =
        Message("feast", {{"feastCard", c.table.knockedOut.back()->name}, {"cardSource", c.cause.card->name}});
    c.game.audience.Tell(seat, message);
    if (seat != c.cause.seat) c.game.audience.Tell(c.cause.seat, message);
}

Attempt Feast(const Casting& c) {
    // Prompt 0 takes the seat's own top card without a question.
    if (c.effect.prompt == 0) {
        if (!TopCard(c.game, c.cause.seat)) co_return false;
        FeastOn(c, c.cause.seat);
        co_return true;
    }
    const Tops tops(c.game);
    Question question = c.Pose(tops.Details());
    question.offer = [&] {
        Options options;
        for (int i = 0; i < Size(tops.seats); ++i) {
            const int seat = tops.seats[i];
            options.push_back({{{"playerIndex", seat}}, -bot::Worth(*tops.cards[i]), [&c, seat] { FeastOn(c, seat); }});
        }
        return options;
    };
    co_return co_await c.Ask(question);
}

Attempt Cull(const Casting& c) {
    const Tops tops(c.game);
    if (tops.seats.empty()) co_return false;
    Question question = c.Pose(tops.Details());
    question.offer = [&] {
        Options options;
        // Each bit of `ticks` stands for one position in `tops`, so every subset is offered, the
        // empty one included. With tops from seats 0, 1 and 3, ticks 5 replies with "0" and "2"
        // and discards for seats 0 and 3. The number of options doubles with each seat.
        for (int ticks = 0; ticks < 1 << Size(tops.seats); ++ticks) {
            json::array ticked;
            std::vector<int> seats;
            double worth = 0;
            for (int i = 0; i < Size(tops.seats); ++i) {
                if (!(ticks >> i & 1)) continue;
                ticked.emplace_back(std::to_string(i));
                seats.push_back(tops.seats[i]);
                worth += WorthOfSending(c.table.seats[seats.back()], *tops.cards[i], "discard");
            }
            options.push_back({{{"cardArray", ticked}}, worth, [&c, seats] {
                                   for (const int seat : seats) SendTop(c.game, seat, "discard");
                               }});
        }
        return options;
    };
    co_return co_await c.Ask(question);
}

void ShowToAll(const Casting& c, int owner, const Card* card) {
    c.game.audience.TellAll(Message("revealCard", {{"revealCard", card->name}, {"owner", c.table.seats[owner].name}}));
}

Attempt Spy(const Casting& c) {
    int spied = 0;
    Question question = c.Pose();
    question.offer = [&] {
        Options options;
        for (int seat = 0; seat < Size(c.table.seats); ++seat) {
            const double worth = bot::ShareOfCostly(c.table.seats[seat]);
            options.push_back({{{"playerIndex", seat}}, worth, [&spied, seat] { spied = seat; }});
        }
        return options;
    };
    co_await c.Ask(question);
    const Card* card = TopCard(c.game, spied);
    if (!card) co_return false;
    ShowToAll(c, spied, card);
    // The card is only looked at: it stays on its deck, and its cost becomes attack for the seat
    // that plays the effect.
    c.game.Gain(c.cause.seat, Currency::Attack, card->cost);
    c.game.ShowPoints(c.cause.seat);
    co_return true;
}

Attempt Trade(const Casting& c) {
    const Card* own = TopCard(c.game, c.cause.seat);
    if (!own || c.table.heroDeck.empty()) co_return false;
    const Card* offered = c.table.heroDeck.back();
    Question question = c.Pose({{"card", own->name},
                                {"secondaryCard", offered->name},
                                {"displayText", "KO " + own->name + " and put " + offered->name + " on your deck?"}});
    question.mayDecline = true;
    question.offer = [&] {
        return Options{{{}, bot::Worth(*offered) - bot::Worth(*own), [&] {
                            // The old card must go first; otherwise KnockOutTop would take the new
                            // one.
                            c.game.KnockOutTop(c.cause.seat);
                            c.seat.deck.push_back(TakeTop(c.table.heroDeck));
                            c.game.audience.TellAll(Message("setHq", {{"hDeckCount", Size(c.table.heroDeck)}}));
                        }}};
    };
    co_return co_await c.Ask(question);
}

Attempt Guess(const Casting& c) {
    const Card* card = TopCard(c.game, c.cause.seat);
    if (!card) co_return false;
    bool right = false;
    Question question = c.Pose();
    question.offer = [&] {
        const double costly = bot::ShareOfCostly(c.seat);
        // Index 0 says that the card costs nothing, index 1 that it costs something. With a share
        // of 0.3 the two options are worth 0.7 and 0.3 to a bot.
        return Options{{{{"cardIndex", 0}}, 1 - costly, [&] { right = card->cost == 0; }},
                       {{{"cardIndex", 1}}, costly, [&] { right = card->cost != 0; }}};
    };
    co_await c.Ask(question);
    ShowToAll(c, c.cause.seat, card);
    if (right) c.game.Draw(c.cause.seat, 1);
    // Giving back `right` means that follow-ups run only after a right guess.
    co_return right;
}

Attempt NameHero(const Casting& c) {
    const Pile cards = c.game.Top(c.cause.seat, kCardsForStargazer);
    if (Size(cards) < kCardsForStargazer) co_return false;
    // Counts the pile's cards that belong to the hero's group. It serves both the bot's estimate,
    // over all cards the seat owns, and the real test, over the top cards alone.
    const auto holds = [](const Group& hero, const Pile& pile) {
        return std::ranges::count_if(pile, [&](const Card* card) { return IndexOf(hero.cards, card) >= 0; });
    };
    bool matched = false;
    Question name = c.Pose();
    name.offer = [&] {
        Options options;
        for (const Group& hero : c.table.library.Groups()) {
            if (hero.type != "Hero") continue;
            options.push_back({{{"heroName", hero.name}}, 1.0 * holds(hero, c.seat.Owned()), [&] {
                                   matched = holds(hero, cards) > 0;
                               }});
        }
        // The client's list may hold names that lead no group; they simply match nothing.
        options.push_back({{}, -1, nullptr});
        return options;
    };
    co_await c.Ask(name);

    // On a match the first card named is drawn; without one all three go back. The list must live
    // until the question ends, since Orderings keeps a reference to it.
    const Words to{matched ? "draw" : "back", "back", "back"};
    Question order = c.Pose({{"cardNames", Names(cards)},
                             {"matched", matched},
                             {"displayText", matched ? "The stars agree: draw one and put the others back."
                                                     : "No such hero: put these back in any order."}});
    // Pose fills in the effect's own prompt, which the first question used, so the second one has
    // to replace it.
    order.prompt = kOrderTopCardsPrompt;
    order.offer = [&] { return Orderings(c, cards, to); };
    co_return co_await c.Ask(order);
}

}  // namespace

Operations DeckOperations() {
    return {{"sort", Sort}, {"peek", Peek},   {"feast", Feast}, {"cull", Cull},
            {"spy", Spy},   {"trade", Trade}, {"guess", Guess}, {"nameHero", NameHero}};
}

}  // namespace standin::rules
