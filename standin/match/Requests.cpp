/*
 * Turns a client's request into a move of the game. FindMove picks the handler by the flag set in
 * the request. The handlers here first check that the seat may move and that the move is legal; on
 * refusal they tell the seat and return an empty Granted, with the table as it was. Otherwise they
 * return a Script for the rest of the play, often after taking the payment, and that Script may
 * stop to ask questions.
 */
#include "standin/match/Requests.h"

#include "standin/match/Effects.h"
#include "standin/match/Records.h"

namespace standin::rules {

namespace {

constexpr int kFlyingPrompt = 68;
// Limits the calls to the host for one request, whatever amount it names.
constexpr int kMostPowerUpsAtOnce = 99;

using Granted = std::optional<Script>;

const Card* CardAt(const Pile& pile, int index) {
    // Indexes come straight from requests, so one below 0 or past the end gives null instead of
    // being read.
    return index >= 0 && index < Size(pile) ? pile[index] : nullptr;
}

/// The card that the request names and points at; null when the two disagree.
const Card* NamedCard(const Request& request, const Pile& pile) {
    const Card* card = CardAt(pile, request.Number("index"));
    // Catches a stale index: if 2 was meant for a card that has since moved to 1, the card now at
    // 2 is turned down unless it has the same name.
    return card && card->name == TextOf(request.fields, "name") ? card : nullptr;
}

// Whatever bars the seat from moving outranks the objection to the move itself. An empty result
// means that the move may go ahead.
std::string Objection(const Request& request, const std::string& otherwise) {
    return request.barred.empty() ? otherwise : request.barred;
}

// For moves that are finished when their handler returns: a Script marks them as granted, where an
// empty Granted would mean refused.
Script Nothing() {
    co_return;
}

Granted PlayCard(const Request& request) {
    Game& game = request.game;
    const int index = request.Number("cardIndex");
    const Card* card = CardAt(game.table.seats[request.seat].hand, index);
    const std::string objection = Objection(request, card && card->kind == Kind::Hero ? "" : "That cannot be played");
    if (objection.empty()) return game.PlayCard(index);
    game.audience.Tell(request.seat,
                       Message("playCard", {{"playCard", false}, {"myCard", true}, {"reason", objection}}));
    return {};
}

Granted PlayAll(const Request& request) {
    if (request.barred.empty()) return request.game.PlayAll();
    request.game.audience.Tell(request.seat, Message("playAll", {{"playAll", false}, {"cantPlayAll", true}}));
    return {};
}

Script OfferFlight(Game& game, const Card* card) {
    if (!card->flying || game.Decided()) co_return;
    Seat& owner = game.table.Current();
    // Lives in this coroutine's frame, so it outlasts the wait, as does the card parameter that
    // the lambdas hold by reference.
    Question question;
    question.seat = game.table.turn;
    question.prompt = kFlyingPrompt;
    question.details["cardName"] = card->name;
    question.mayDecline = true;
    // With an empty reply, any answer to this prompt other than "done" accepts, and a worth of 1
    // makes a bot accept too. The card must already lie in the discard, where Recruit puts it.
    question.offer = [&] { return Options{{{}, 1, [&] { MoveCard(card, owner.discard, owner.deck); }}}; };
    co_await game.questions.Ask(question);
}

Granted Recruit(const Request& request) {
    Game& game = request.game;
    Table& table = game.table;
    const auto pile = std::ranges::find_if(table.allies, [&](const AllyPile& allies) {
        return allies.count > 0 && allies.card->name == TextOf(request.fields, "name");
    });
    // The lack of an index marks a request for an ally pile, so a card of the same name in the HQ
    // does not get in the way. When nothing fits, card is null and it is left to WhyNotRecruit to
    // object.
    const bool ally = !request.fields.contains("index") && pile != table.allies.end();
    const Card* card = ally ? pile->card : NamedCard(request, table.hq);
    if (const std::string objection = Objection(request, table.WhyNotRecruit(card)); !objection.empty()) {
        game.audience.Tell(request.seat,
                           Message("recruitResponse", {{"recruitResponse", false}, {"reason", objection}}));
        return {};
    }

    Seat& buyer = table.Current();
    // An upturned table swaps the currencies: recruiting costs attack here, and fights cost
    // recruit in PayForFight.
    game.Spend(request.seat, table.upturned ? Currency::Attack : Currency::Recruit, card->cost);
    buyer.discard.push_back(card);
    ++buyer.stats.heroesRecruited;
    json::object response = Message("recruitResponse", {{"cardName", card->name}, {"recruit", buyer.recruit}});
    if (ally) {
        --pile->count;
        response["alliesDeckCount"] = records::AllyCounts(table);
    } else {
        const int slot = request.Number("index");
        // The slot is in range because NamedCard found the card there. The card stays usable after
        // the slot is refilled, since piles hold pointers.
        table.hq[slot] = TakeTop(table.heroDeck);
        Merge(response, {{"index", slot}, {"hqCard", NameOf(table.hq[slot])}, {"hDeckCount", Size(table.heroDeck)}});
    }
    game.audience.TellAll(response);
    // The response carries the recruit points alone, so a purchase paid in attack needs the points
    // sent as well.
    if (table.upturned) game.ShowPoints(request.seat);
    game.NoteAction();
    return OfferFlight(game, card);
}

/// Pays for a fight, or refuses it.
bool PayForFight(const Request& request, const std::string& whyNot, const auto& strength) {
    Game& game = request.game;
    if (const std::string objection = Objection(request, whyNot); !objection.empty()) {
        json::object refusal = Message("attackResponse", {{"attackResponse", false}, {"reason", objection}});
        Merge(refusal, records::VillagerNames(game.table));
        game.audience.Tell(request.seat, refusal);
        return false;
    }
    // strength is a callable so that it runs only once the objections are ruled out; a place that
    // was refused is not asked for its strength.
    game.Spend(request.seat, game.table.upturned ? Currency::Recruit : Currency::Attack, strength());
    game.NoteAction();
    return true;
}

Granted AttackPlace(const Request& request, int place) {
    Game& game = request.game;
    // Payment comes before Defeat, because the strength has to be read while the foe is still in
    // its place.
    if (!PayForFight(request, game.table.WhyNotAttack(place), [&] { return game.table.Strength(place); })) return {};
    // Moving the named tactic from the pile to the same pile can only change its position there,
    // so it has to happen before Defeat.
    if (place == kMastermindPlace && game.setup.allowCheats) {
        Pile& tactics = game.table.tactics;
        MoveCard(game.table.library.Find(TextOf(request.fields, "name")), tactics, tactics);
    }
    return game.Aftermath(game.Defeat(place, Blow::Paid));
}

Granted AttackVillain(const Request& request) {
    const int space = request.Number("index");
    // Places count on past the city to the mastermind, so with five spaces an index of 5 would
    // strike the mastermind. It becomes -1 instead, which is left to WhyNotAttack.
    return AttackPlace(request, space < kSpaces ? space : -1);
}

Granted AttackMastermind(const Request& request) {
    return AttackPlace(request, kMastermindPlace);
}

Granted AttackTraitor(const Request& request) {
    Game& game = request.game;
    const int slot = request.Number("index");
    const auto strength = [&] { return game.table.TraitorStrength(slot); };
    if (!PayForFight(request, game.table.WhyNotAttackTraitor(slot), strength)) return {};
    return game.Aftermath(game.DefeatTraitor(slot));
}

Granted EndTurn(const Request& request) {
    if (request.barred.empty()) return request.game.EndTurn(FlagOf(request.fields, "rest"), false);
    request.Refuse(request.barred);
    return {};
}

Granted Teleport(const Request& request) {
    Seat& seat = request.game.table.seats[request.seat];
    const Card* card = NamedCard(request, seat.hand);
    const std::string objection = Objection(request, card && card->teleport ? "" : "That card cannot teleport");
    if (!objection.empty()) {
        // Any "teleport" answer takes a card out of the client's hand, so it cannot carry a refusal.
        request.Refuse(objection);
        return {};
    }
    // The client is told the same index, so that both hands shift alike. The snapshot's "teleport"
    // flag is on while this pile holds anything.
    seat.teleported.push_back(TakeAt(seat.hand, request.Number("index")));
    request.game.audience.Tell(request.seat, Message("teleport", {{"index", request.Number("index")}}));
    return Nothing();
}

// Takes the cause by value: Focus passes a temporary, which would be gone if the coroutine went on
// later with a reference.
Script PlayFocus(Game& game, Cause cause) {
    co_await Trigger(game, "focus", cause);
}

Granted Focus(const Request& request) {
    Game& game = request.game;
    const Seat& seat = game.table.seats[request.seat];
    const Card* card = NamedCard(request, seat.played);
    // Null is tested first, as the other tests read the card. A cost of 2 is refused with 1
    // recruit point and accepted with exactly 2.
    const std::string objection = Objection(request, !card || card->focusCost == 0    ? "That card has no focus"
                                                     : card->focusCost > seat.recruit ? "You need more recruit points"
                                                                                      : "");
    if (!objection.empty()) {
        // This response gives no reason, so the text follows through Refuse.
        game.audience.Tell(request.seat, Message("focusResponse", {{"focusResponse", false}}));
        request.Refuse(objection);
        return {};
    }
    game.Spend(request.seat, Currency::Recruit, card->focusCost);
    game.ShowPoints(request.seat);
    const std::string text = "You spent " + std::to_string(card->focusCost) + " recruit on " + card->name + ".";
    game.audience.Tell(request.seat, Message("focusResponse", {{"displayText", text}}));
    return PlayFocus(game, {request.seat, card});
}

void ApplyPowerUp(Game& game, int seat, const std::string& powerUp, int amount) {
    if (powerUp == "plusOneDraw") {
        game.Draw(seat, amount);
    } else if (powerUp == "newHand") {
        // Counted before the discard empties the hand: a hand of 4 goes and 4 cards are drawn. The
        // amount plays no part in this case.
        const int cards = Size(game.table.seats[seat].hand);
        game.DiscardHand(seat);
        game.Draw(seat, cards);
    } else {
        // Any name not handled above ends up as recruit, so names have to be checked beforehand,
        // as UsePowerUp does.
        game.Gain(seat, powerUp == "plusOneAttack" ? Currency::Attack : Currency::Recruit, amount);
    }
    game.ShowPoints(seat);
}

Granted UsePowerUp(const Request& request) {
    static const Words known{"plusOneAttack", "plusOneRecruit", "plusOneDraw", "newHand"};
    Game& game = request.game;
    const std::string powerUp = TextOf(request.fields, "powerUp");
    // The host may come without a spendPowerUp, so it is tested before the loop calls it.
    const bool allowed = game.setup.powerUps && game.host.spendPowerUp && Has(known, powerUp);
    std::string objection = Objection(request, allowed ? "" : "That power-up cannot be used here");

    const int wanted = std::min(request.Number("amount"), powerUp == "newHand" ? 1 : kMostPowerUpsAtOnce);
    int paid = 0;
    // Spends one at a time and stops at the first refusal: if 5 are wanted and the host grants 3,
    // then 3 are applied. The objection is tested first so that a barred request spends nothing.
    // An amount of 0 or less leaves paid at 0 and is refused below.
    while (objection.empty() && paid < wanted &&
           game.host.spendPowerUp(request.seat, QString::fromStdString(powerUp))) {
        ++paid;
    }
    if (paid == 0) {
        request.Refuse(objection.empty() ? "You have no such power-up" : objection);
        return {};
    }
    game.table.seats[request.seat].usedPowerUp = true;
    ApplyPowerUp(game, request.seat, powerUp, paid);
    return Nothing();
}

}  // namespace

MoveHandler FindMove(const json::object& request) {
    static const std::pair<const char*, MoveHandler> moves[] = {
        {"playCard", PlayCard},
        {"playAll", PlayAll},
        {"recruit", Recruit},
        {"attackVillain", AttackVillain},
        {"attackVillainGuild", AttackTraitor},
        {"attackMastermind", AttackMastermind},
        {"endTurn", EndTurn},
        {"teleport", Teleport},
        {"focus", Focus},
        {"usePowerUp", UsePowerUp},
        {"cheats", Cheat},
    };
    // When a request sets several flags, the first in table order decides; null means that none of
    // them was set.
    for (const auto& [flag, handler] : moves) {
        if (FlagOf(request, flag)) return handler;
    }
    return nullptr;
}

}  // namespace standin::rules
