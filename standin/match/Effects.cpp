/*
 * Finds a card's effects for a trigger and plays each one for the seats it concerns, looking up
 * its operation by name in one merged table. Trigger filters the card's effects and hands them to
 * Apply, which picks the seats, tests the conditions, builds a Casting and awaits the operation.
 * When an operation did something, Apply plays the effect's follow-ups for the same seat and then
 * refills the Guild Hall. Pose and Agree give operations a question already filled in for their
 * card.
 */
#include "standin/match/Effects.h"

namespace standin::rules {

namespace {

Operations AllOperations() {
    Operations all = PlainOperations();
    all.merge(HandOperations());
    all.merge(DeckOperations());
    all.merge(BoardOperations());
    return all;
}

// Seats go in turn order from the seat whose turn it is, and "others" skips that seat rather than
// `own`: with three seats and turn 2 it gives 0, 1.
std::vector<int> SeatsOf(const Table& table, const Effect& effect, int own) {
    if (effect.who.empty()) return {own};
    std::vector<int> seats;
    for (int i = effect.who == "others" ? 1 : 0; i < Size(table.seats); ++i) {
        seats.push_back((table.turn + i) % Size(table.seats));
    }
    return seats;
}

int Count(const Table& table, const std::string& counter, const Cause& cause) {
    Foe source;
    source.card = cause.card;
    return table.Count(counter, cause.seat, source);
}

bool Applies(const Table& table, const Effect& effect, const Cause& cause) {
    if (!effect.after.empty() && Count(table, effect.after, cause) == 0) return false;
    return effect.unless.empty() || CountOf(table.seats[cause.seat].Shown(), effect.unless) == 0;
}

}  // namespace

Attempt Trigger(Game& game, const char* trigger, const Cause& cause) {
    bool any = false;
    for (const Effect& effect : cause.card->effects) {
        if (effect.trigger != trigger) continue;
        const bool did = co_await Apply(game, effect, cause);
        any = any || did;
    }
    co_return any;
}

Attempt Apply(Game& game, const Effect& effect, const Cause& cause) {
    static const Operations operations = AllOperations();
    Table& table = game.table;
    const std::vector<int> seats = SeatsOf(table, effect, cause.seat);
    bool any = false;
    for (const int seat : seats) {
        const Cause own{seat, cause.card, cause.foe};
        // Tested afresh for each seat, so what earlier seats did counts here.
        if (game.Decided() || !Applies(table, effect, own)) continue;
        const int scale = effect.per.empty() ? 1 : Count(table, effect.per, own);
        const Casting casting{game, table, effect, own, table.seats[seat], scale};
        const auto operation = operations.at(effect.operation);
        const bool did = co_await operation(casting);
        if (!did) continue;
        any = true;
        // Follow-ups run before the refill because one such as Infiltrate needs the slot that was
        // just emptied.
        for (const Effect& next : effect.then) co_await Apply(game, next, own);
        game.RefillGuildHall();
    }
    co_return any;
}

Script Discarded(Game& game, int seat, Pile cards) {
    for (const Card* card : cards) {
        const Cause cause{seat, card};
        co_await Trigger(game, "discarded", cause);
    }
}

Question Casting::Pose(const json::object& details) const {
    Question question;
    question.seat = cause.seat;
    question.prompt = effect.prompt;
    question.mayDecline = effect.may;
    // Prompts differ in where they look for the card that asks.
    const std::string& name = cause.card->name;
    question.details = {{"card", name}, {"cardName", name}, {"sourceCard", name}};
    Merge(question.details, details);
    return question;
}

Attempt Casting::Agree(double worth) const {
    if (!effect.may) co_return true;
    Question question = Pose();
    // Yes carries no action of its own; the caller acts on the returned answer.
    question.offer = [worth] { return Options{{{}, worth, nullptr}}; };
    const bool agreed = co_await Ask(question);
    co_return agreed;
}

}  // namespace standin::rules
