/*
 * Coroutine scripts carry a game from turn to turn: Begin settles the seat bonus and opens the
 * first turn, while EndTurn deals a new hand, passes the turn on and opens the next one. In
 * between, PlayCard moves a card from the hand to the table and fires its effects, and PlayAll
 * repeats that for the heroes in a hand. They share the table, whose log starts afresh with each
 * turn and helps decide whether the player may still rest.
 */
#include "standin/match/Effects.h"
#include "standin/match/Records.h"

namespace standin::rules {

namespace {

Effect SeatBonus() {
    Effect effect;
    effect.operation = "discardTo";
    effect.n = kHandSize;
    effect.who = "each";
    effect.prompt = 87;
    return effect;
}

/// The played cards that set off the newest one, and then itself; empty when it makes no combination.
json::array Combination(const Pile& played, std::string& word) {
    // The first effect that finds a partner wins, and later ones are not tried. With four cards
    // played, of which 0 and 2 match, the result is [0, 2, 3]. The pile must not be empty, because
    // back() is read at once.
    for (const Effect& effect : played.back()->effects) {
        json::array indexes;
        // Stops short of the newest card, which must not count as its own partner.
        for (int i = 0; i + 1 < Size(played); ++i) {
            if (played[i]->Is(effect.after)) indexes.emplace_back(i);
        }
        if (indexes.empty()) continue;
        word = effect.after;
        indexes.emplace_back(Size(played) - 1);
        return indexes;
    }
    return {};
}

int FirstOf(const Pile& pile, Kind kind) {
    const auto found = std::ranges::find(pile, kind, &Card::kind);
    return found == pile.end() ? -1 : static_cast<int>(found - pile.begin());
}

}  // namespace

Script Game::Begin() {
    static const Effect seatBonus = SeatBonus();
    const Cause cause{0, table.scheme->card};
    // A new board has no city spaces until it is sent some, and a first draw that is no villain brings none.
    ShowCity();
    co_await Apply(*this, seatBonus, cause);
    // The clients' turn timers have been running since they built their boards.
    audience.TellAll(Message("pauseTime", {{"pause", false}, {"time", setup.turnSeconds}}));
    co_await OpenTurn();
}

Script Game::OpenTurn() {
    ++table.turnNumber;
    // Clearing the log also clears its acted flag, so CanRest can be true again.
    table.log = {};
    turnSecondsLeft = setup.turnSeconds;
    co_await DrawVillain(true);
    const bool advanced = setup.lobbyType == LobbyType::AdvancedSolo;
    // The first draw can end the match, so the second one, due on turns 2, 4, 6 and so on, asks
    // for a verdict beforehand.
    if (advanced && table.turnNumber % 2 == 0 && !Decided()) co_await DrawVillain(false);
}

Script Game::PlayCard(int index) {
    Seat& player = table.Current();
    const Cause cause{table.turn, TakeAt(player.hand, index)};
    player.played.push_back(cause.card);
    table.log.played.push_back(cause.card);
    ++player.stats.cardsPlayed;
    player.stats.mostCardsPlayed = std::max(player.stats.mostCardsPlayed, Size(table.log.played));
    Gain(cause.seat, Currency::Attack, cause.card->attack);
    Gain(cause.seat, Currency::Recruit, cause.card->recruit);

    json::object message = Message("playCard", {{"myCard", false}, {"cardName", cause.card->name}});
    // Must go out before the merges below, which turn the message into the player's own, with the
    // hand index and points.
    audience.TellOthers(cause.seat, message);
    audience.TellSpectators(Message("updateAttackRecruit", records::Points(player)));
    Merge(message, {{"myCard", true}, {"cardIndex", index}});
    Merge(message, records::Points(player));
    std::string word;
    if (const json::array combination = Combination(player.played, word); !combination.empty()) {
        ++player.stats.combos;
        Merge(message, {{"comboCard", combination}, {"comboType", word}});
    }
    audience.Tell(cause.seat, message);
    co_await Trigger(*this, "play", cause);
}

Script Game::PlayAll() {
    playingAll = true;
    audience.Tell(table.turn, Message("playAll"));
    while (!Decided()) {
        // Searched afresh every round, because the card just played may have changed the hand.
        const int index = FirstOf(table.Current().hand, Kind::Hero);
        if (index < 0) break;
        co_await PlayCard(index);
    }
    playingAll = false;
    audience.Tell(table.turn, Message("playAll", {{"playAll", false}, {"unplayableCards", true}}));
}

void Game::NoteAction() {
    if (!std::exchange(table.log.acted, true)) audience.Tell(table.turn, Message("restCheck", {{"restCheck", false}}));
}

bool Game::CanRest() const {
    return !table.log.acted && CountOf(table.Current().hand, Kind::Wound) > 0;
}

Script Game::EndTurn(bool rest, bool timedOut) {
    // Only this closes the client's own question whether to rest.
    if (timedOut || CanRest()) audience.Tell(table.turn, Message("endOfPrompts"));
    while (rest && CanRest()) KnockOut(table.turn, "hand", FirstOf(table.Current().hand, Kind::Wound));

    const Cause cause{table.turn, table.scheme->card};
    co_await Trigger(*this, "turnEnd", cause);
    if (Decided()) co_return;
    // Asked after the turn-end effects, so a verdict they bring comes before this tie.
    if (table.villainDeck.empty()) {
        Decide(Verdict::Tie, table.mastermind.card->name + " has slipped away, but the city still stands.");
        co_return;
    }
    // Deals to the seat whose turn is ending, so it must precede the change of turn. With three
    // seats, seat 2 hands over to seat 0.
    DealNewHand();
    table.turn = (table.turn + 1) % Size(table.seats);
    co_await OpenTurn();
}

void Game::DealNewHand() {
    Seat& seat = table.Current();
    // The hand joins the played cards first, so that the kept cards can be picked out of a single
    // pile.
    MoveAll(seat.hand, seat.played);
    for (const Card* card : std::exchange(seat.kept, {})) MoveCard(card, seat.played, seat.teleported);
    MoveAll(seat.played, seat.discard);

    bool shuffled = false;
    while (Size(seat.hand) < kHandSize && !(seat.deck.empty() && seat.discard.empty())) {
        if (seat.deck.empty()) {
            seat.deck.swap(seat.discard);
            table.Shuffle(seat.deck);
            shuffled = true;
        }
        seat.hand.push_back(TakeTop(seat.deck));
    }
    // Added after the draw, so these cards come on top of the kHandSize drawn ones.
    MoveAll(seat.teleported, seat.hand);
    seat.attack = seat.recruit = 0;
    audience.Tell(table.turn,
                  Message("newHand",
                          {{"handData", Names(seat.hand)}, {"attack", 0}, {"recruit", 0}, {"cleardiscard", shuffled}}));
}

}  // namespace standin::rules
