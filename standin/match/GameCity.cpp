/*
 * Plays the villain deck, moves foes through the city and settles fights. A move changes the table
 * and tells the clients first, and only then do the scripts for ambush, escape or fight run, so
 * effects meet the table as already changed. Defeating a foe collects it and returns it by value;
 * its fight and rescue effects run only when the caller passes it on to Aftermath. The flag for a
 * queued city change links the moves, because it decides whether an escape may still point at a
 * space.
 */
#include "standin/match/Effects.h"
#include "standin/match/Records.h"

namespace standin::rules {

namespace {

Effect EscapeToll() {
    Effect effect;
    effect.operation = "koHq";
    effect.max = 6;
    effect.prompt = 8;
    return effect;
}

Effect KidnapToll() {
    Effect effect;
    effect.operation = "discard";
    effect.who = "each";
    effect.prompt = 37;
    return effect;
}

int VictoryPointsOf(const Foe& beaten) {
    int points = beaten.card->victoryPoints;
    for (const Card* villager : beaten.villagers) points += villager->victoryPoints;
    return points;
}

}  // namespace

Script Game::DrawVillain(bool opensTurn) {
    const Card* card = TakeTop(table.villainDeck);
    // An empty deck ends the script before anything is changed or told.
    if (!card) co_return;
    if (card->kind == Kind::Villain) {
        co_await Enter(card, opensTurn);
        co_return;
    }
    if (card->kind == Kind::Villager) {
        // The captor takes the villager before the draw is announced, since that message is built
        // from the city as it stands.
        table.At(table.FirstCaptor()).villagers.push_back(card);
        AnnounceDraw(card, opensTurn);
        co_return;
    }

    table.resolved.push_back(card);
    AnnounceDraw(card, opensTurn);
    // Whatever is neither villain nor villager ends up here, and anything but a twist is played as
    // a strike.
    const bool twist = card->kind == Kind::Twist;
    // The effects belong to the scheme or the mastermind, so the cause names that card and not the
    // one drawn.
    const Cause cause{table.turn, twist ? table.scheme->card : table.mastermind.card};
    audience.TellAll(twist ? Message("schemeTwist", {{"scheme", cause.card->name}, {"schemeCount", table.Twists()}})
                           : Message("masterstrike"));
    co_await Trigger(*this, twist ? "twist" : "strike", cause);
}

void Game::AnnounceDraw(const Card* card, bool opensTurn) {
    json::object draw = records::City(table);
    Merge(draw, records::Counts(table));
    draw["villainDraw"] = card->name;
    if (!opensTurn) {
        audience.TellAll(Message("villainDeckDraw", draw));
        return;
    }

    // From the second turn on, the opening message carries the deck count itself, so it is marked
    // as reported and Report does not repeat it.
    if (table.turnNumber > 1) reportedVillainDeck_ = Size(table.villainDeck);
    // The messages that open a turn do not name the villagers.
    audience.TellAll(Message("updateCity", records::VillagerNames(table)));
    // Built anew for each viewer: the first turn carries a full snapshot for that seat, later ones
    // only that seat's discard pile. Spectators get the pile of the seat on turn.
    const auto opening = [&](int seat) {
        json::object message = Message(table.turnNumber == 1 ? "firstTurn" : "nextTurn", draw);
        if (table.turnNumber == 1) {
            Merge(message, records::Snapshot(table, setup, seat, turnSecondsLeft));
            message["score"] = reportedPenalties_.Score();
            return message;
        }
        const Seat& viewed = seat == records::kSpectator ? table.Current() : table.seats[seat];
        Merge(message, {{"playerTurn", table.turn},
                        {"turnTimer", turnSecondsLeft},
                        {"restCheck", true},
                        {"discard", Names(viewed.discard)}});
        return message;
    };
    // Seats played by bots are skipped, which spares building a message for them.
    for (int seat = 0; seat < Size(table.seats); ++seat) {
        if (!table.seats[seat].bot) audience.Tell(seat, opening(seat));
    }
    audience.TellSpectators(opening(records::kSpectator));
}

Script Game::Enter(const Card* card, bool opensTurn) {
    int gap = 0;
    while (gap < table.Standing() && table.city[gap].card) ++gap;
    Foe runaway;
    // With no gap among the standing spaces, the foe on the last of them escapes and its space
    // becomes the gap.
    if (gap == table.Standing()) runaway = LetEscape(--gap);
    // Brings the gap to the front and pushes the foes before it one space on; those beyond it stay
    // put. A, B, gap, D becomes gap, A, B, D.
    std::rotate(table.city.begin(), table.city.begin() + gap, table.city.begin() + gap + 1);
    table.city[0].card = card;
    // Every entrance gets a new id, so two copies of one card can be told apart wherever they
    // move.
    table.city[0].id = ++table.foesEntered;
    const Cause cause{table.turn, card, table.city[0].id};

    AnnounceDraw(card, opensTurn);
    cityQueued_ = true;
    if (card->kind == Kind::Hero) ShowCity();
    // The runaway's tolls and escape effect finish before the newcomer's ambush begins.
    if (runaway.card) co_await AfterEscape(runaway);
    co_await Trigger(*this, "ambush", cause);
}

Foe Game::LetEscape(int space) {
    // Leaves the space empty. The villagers and the hostage go to the escaped pile along with the
    // foe.
    const Foe runaway = std::exchange(table.city[space], {});
    table.escaped.push_back(runaway.card);
    table.escaped.insert(table.escaped.end(), runaway.villagers.begin(), runaway.villagers.end());
    if (runaway.hostage) table.escaped.push_back(runaway.hostage);
    // The client takes the card from its city at once, so it is pointed at a space only while that is up to date.
    audience.TellAll(Message("villainEscape", {{"villainName", runaway.card->name},
                                               {"villainIndex", cityQueued_ ? -1 : space},
                                               {"withVillager", !cityQueued_ && !runaway.villagers.empty()}}));
    return runaway;
}

// The foe is taken by value so that it lives in the script's frame across the waits. The static
// tolls likewise outlast any suspended script.
Script Game::AfterEscape(Foe runaway) {
    static const Effect escapeToll = EscapeToll();
    static const Effect kidnapToll = KidnapToll();
    const Cause cause{table.turn, runaway.card};
    co_await Apply(*this, escapeToll, cause);
    // The second toll falls due only if villagers were carried off, and before the foe's own
    // escape effect.
    if (!runaway.villagers.empty()) co_await Apply(*this, kidnapToll, cause);
    co_await Trigger(*this, "escape", cause);
}

Script Game::DestroySpace() {
    if (table.Standing() == 0) co_return;
    // The last standing space falls. Its index is taken before the count of destroyed spaces
    // grows.
    const int space = table.Standing() - 1;
    Foe runaway;
    if (table.city[space].card) runaway = LetEscape(space);
    ++table.destroyed;
    audience.TellAll(Message("destroyedCity", {{"destroyedCity", records::DestroyedSpaces(table)}}));
    // An empty space has no escape to play out, so the city is not sent again.
    if (!runaway.card) co_return;
    ShowCity();
    co_await AfterEscape(runaway);
}

// Takes what the stack still has when it holds fewer than asked, and fails only if nothing could
// be taken.
bool Game::Capture(int place, int count) {
    count = std::min(count, Size(table.villagerStack));
    if (count <= 0) return false;
    Foe& captor = table.At(place);
    for (int i = 0; i < count; ++i) captor.villagers.push_back(TakeTop(table.villagerStack));

    json::object fields = records::City(table);
    if (place == kMastermindPlace) {
        audience.TellAll(Message("updateCity", records::VillagerNames(table)));
        // Only the last villager taken is named here, while the number sent is the mastermind's
        // whole holding.
        audience.TellAll(Message("prompt", {{"prompt", kShowDrawnCardStep},
                                            {"card", captor.villagers.back()->name},
                                            {"masterBystanders", Size(captor.villagers)}}));
    } else {
        Merge(fields, {{"villainIndex", place}, {"location", "city"}});
        audience.TellAll(Message("addBystanderToVillain", fields));
    }
    return true;
}

void Game::MoveFoe(int from, int to) {
    // The foes trade places along with their villagers, hostages and ids; moving into an empty
    // space leaves an empty one behind.
    std::swap(table.city.at(from), table.city.at(to));
    ShowCity();
}

void Game::ShowCity() {
    cityQueued_ = true;
    audience.TellAll(Message("updateCity", records::City(table)));
}

void Game::Collect(const Foe& beaten) {
    Seat& victor = table.Current();
    ++(beaten.card->kind == Kind::Tactic ? victor.stats.tacticsDefeated : victor.stats.villainsDefeated);
    // A beaten hero stays out of the victory pile; Defeat puts it into the victor's discard pile
    // instead.
    if (beaten.card->kind != Kind::Hero) victor.victory.push_back(beaten.card);
    victor.victory.insert(victor.victory.end(), beaten.villagers.begin(), beaten.villagers.end());
    // The fight's report shows these points, so they must be told again even if the fight's effect takes them back.
    reportedVictoryPoints_.clear();
}

// Must follow Collect, so that the victory points sent already include the spoils. The amount
// added is the foe's own points plus those of its villagers.
json::object Game::FightReport(const Foe& beaten, std::string_view type, int index) const {
    json::object message = Message("attackResponse", {{"attackType", type},
                                                      {"abilityData", beaten.card->name},
                                                      {"cardIndex", index},
                                                      {"victory", records::VictoryPoints(table)},
                                                      {"amountAdded", VictoryPointsOf(beaten)},
                                                      {"tacticsCount", Size(table.tactics)}});
    Merge(message, records::Points(table.Current()));
    Merge(message, records::City(table));
    return message;
}

Foe Game::Defeat(int place, Blow blow) {
    Foe beaten;
    if (place == kMastermindPlace) {
        // Each blow at the mastermind wins one tactic together with all villagers held so far; the
        // swap leaves the mastermind with none. Needs a tactic left, and taking the last one wins
        // the match.
        beaten.card = TakeTop(table.tactics);
        beaten.villagers.swap(table.mastermind.villagers);
        ++table.tacticsWon;
        Collect(beaten);
        audience.TellAll(FightReport(beaten, "mastermind", place));
        if (table.tactics.empty()) Decide(Verdict::Win, table.mastermind.card->name + " has been defeated.");
        return beaten;
    }

    beaten = std::exchange(table.city.at(place), {});
    Collect(beaten);
    // A client remembers one attacked card, so a free blow hard on the heels of another is not played out.
    if (blow != Blow::Unmarked) audience.Tell(table.turn, FightReport(beaten, "city", place));
    if (blow == Blow::Paid) audience.TellOthers(table.turn, FightReport(beaten, "city", place));
    // Queued behind whatever a slow client has yet to show, this leaves its city right in any case.
    ShowCity();
    // Heroes and hostages go to the discard pile of the seat on turn, after the city has been
    // shown without them.
    if (beaten.card->kind == Kind::Hero) AddToDiscard(table.turn, beaten.card);
    if (beaten.hostage) AddToDiscard(table.turn, beaten.hostage);
    return beaten;
}

Foe Game::DefeatTraitor(int slot) {
    Foe beaten;
    beaten.card = TakeFromGuildHall(slot);
    Collect(beaten);
    // Other clients would look for the attacked card in the city.
    audience.Tell(table.turn, FightReport(beaten, "hq", slot));
    // Reaches the spectators too, who are not sent this fight report.
    ShowPoints(table.turn);
    // The refill waits until the fight is reported, so the client sees the traitor beaten before
    // its slot is filled.
    RefillGuildHall();
    return beaten;
}

// The villagers already lie in the victory pile through Collect; what remains is the foe's fight
// effect and then their rescue effects.
Script Game::Aftermath(Foe beaten) {
    const Cause cause{table.turn, beaten.card};
    co_await Trigger(*this, "fight", cause);
    co_await Rescued(cause.seat, beaten.villagers);
}

// Moves no cards: the caller has already placed them. The pile is taken by value so that the loop
// survives the waits, and the statistic counts all villagers before the first effect runs.
Script Game::Rescued(int seat, Pile villagers) {
    table.seats[seat].stats.villagersRescued += Size(villagers);
    for (const Card* villager : villagers) {
        const Cause cause{seat, villager};
        co_await Trigger(*this, "rescue", cause);
    }
}

}  // namespace standin::rules
