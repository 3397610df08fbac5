/*
 * Moves a seat's cards and points and keeps the Guild Hall filled, mostly telling the clients in
 * the same call. Gaining, spending and knocking out the top of a deck are silent, so their callers
 * must see to the telling. Report runs after the moves: it compares derived totals with the last
 * ones sent and passes on what differs. Taking from the Guild Hall only notes the slot, and a
 * later refill fills and announces all noted slots together. The verdict is set once and then
 * stands.
 */
#include "standin/match/Game.h"

#include "standin/match/Records.h"

namespace standin::rules {

namespace {

constexpr int kUntimedSeconds = 3600;

// Limits of zero or less become an hour; positive ones pass unchanged.
MatchSetup WithTimers(MatchSetup setup) {
    // A client whose turn timer shows 0 cannot end its turn.
    if (setup.turnSeconds <= 0) setup.turnSeconds = kUntimedSeconds;
    if (setup.promptSeconds <= 0) setup.promptSeconds = kUntimedSeconds;
    return setup;
}

// Negative entries mean nothing to show. The rows must be arrays of signed integers, since
// as_array and as_int64 throw on other kinds.
bool ShowsNumbers(const json::object& adjustments) {
    return std::ranges::any_of(adjustments, [](const json::key_value_pair& row) {
        return std::ranges::any_of(row.value().as_array(), [](const json::value& n) { return n.as_int64() >= 0; });
    });
}

}  // namespace

// Members are initialised in the order of their declaration, so the table and all after it see the
// setup with its timers already adjusted. The reported values start from the table as dealt, and
// Report therefore sends them only once they change.
Game::Game(const CardLibrary& cards, MatchSetup matchSetup, MatchHost matchHost)
    : setup(WithTimers(std::move(matchSetup))),
      host(std::move(matchHost)),
      table(cards, setup),
      audience(table, setup, host),
      questions(table, audience, setup.promptSeconds),
      turnSecondsLeft(setup.turnSeconds),
      reportedEvil_(records::EvilWins(table)),
      reportedVictoryPoints_(records::VictoryPoints(table)),
      reportedPenalties_(table.PenaltiesOf(0)) {}

void Game::Decide(Verdict decided, std::string why) {
    // The first verdict wins: a scheme that succeeds after the mastermind has fallen does not turn
    // the win into a loss.
    if (verdict) return;
    verdict = decided;
    reason = std::move(why);
}

bool Game::Decided() {
    if (table.EvilHasWon()) Decide(Verdict::Loss, table.scheme->card->name + " has come to pass.");
    return verdict.has_value();
}

// The assignments inside the messages store what is sent, so the next call compares against it.
// Once the match is decided, or before the first turn, only the evil-wins status and the victory
// points go out.
void Game::Report() {
    if (json::object evil = records::EvilWins(table); evil != reportedEvil_) {
        audience.TellAll(Message("evilWinsStatus", reportedEvil_ = evil));
    }
    if (json::array points = records::VictoryPoints(table); points != reportedVictoryPoints_) {
        audience.TellAll(Message("updateVictoryPoints", {{"victoryPoints", reportedVictoryPoints_ = points}}));
    }
    if (verdict || table.turnNumber == 0) return;

    // Of the messages in play only "nextTurn" updates this count.
    if (const int count = Size(table.villainDeck); std::exchange(reportedVillainDeck_, count) != count) {
        audience.TellAll(Message("prompt", {{"prompt", kVillainDeckCountStep}, {"amountAdded", count}}));
    }
    // Numbers and glows sit on card objects, which the client rebuilds freely, so they are always repeated.
    const json::object adjustments = records::Adjustments(table);
    // Adjustments without numbers are sent once, when they change, so that the clients drop the
    // old ones; after that they stay silent until the next change.
    if (ShowsNumbers(adjustments) || adjustments != reportedAdjustments_) {
        audience.TellAll(Message("adjustedAttackRecruit", reportedAdjustments_ = adjustments));
    }
    if (Size(table.seats) == 1) ReportScore();
    audience.Tell(table.turn, Message("canAttackRecruit", records::Glows(table)));
}

void Game::ReportScore() {
    // The order matters: if several counts changed since the last report, the first changed row
    // names the cause. Any count that affects the score needs a row here, because the search
    // result is used without a test for the end.
    static const std::pair<int Penalties::*, const char*> causes[] = {
        {&Penalties::twists, "Scheme Twist"},
        {&Penalties::strikes, "Master Strike"},
        {&Penalties::escapedVillagers, "Villager Lost"},
        {&Penalties::escapedVillains, "Villain Escaped"},
        {&Penalties::wounds, "Wounds"},
        {&Penalties::rounds, "Turn"},
    };
    const Penalties now = table.PenaltiesOf(0);
    const Penalties before = std::exchange(reportedPenalties_, now);
    if (now.Score() == before.Score()) return;
    const auto cause = std::ranges::find_if(causes, [&](const auto& c) { return now.*c.first != before.*c.first; });
    // The old score and the cause share one text: a score of 10 changed by wounds is sent as
    // "10_Wounds".
    audience.TellAll(
        Message("updateScore", {{"from", std::to_string(before.Score()) + "_" + cause->second}, {"to", now.Score()}}));
}

void Game::Gain(int seat, Currency currency, int amount) {
    Seat& gainer = table.seats[seat];
    SeatStats& stats = gainer.stats;
    if (currency == Currency::Attack) {
        gainer.attack += amount;
        stats.attackMade += amount;
        // Adds to the running total in the log and keeps the highest total seen. With 4 in the log
        // and a best of 5, a gain of 3 makes both 7.
        stats.mostAttack = std::max(stats.mostAttack, table.log.attackMade += amount);
    } else {
        gainer.recruit += amount;
        stats.recruitMade += amount;
        stats.mostRecruit = std::max(stats.mostRecruit, table.log.recruitMade += amount);
    }
}

// Takes the points without checking that the seat has them, so the caller must have done so.
void Game::Spend(int seat, Currency currency, int amount) {
    Seat& spender = table.seats[seat];
    const bool attack = currency == Currency::Attack;
    (attack ? spender.attack : spender.recruit) -= amount;
    (attack ? spender.stats.attackSpent : spender.stats.recruitSpent) += amount;
}

void Game::ShowPoints(int seat) {
    const json::object message = Message("updateAttackRecruit", records::Points(table.seats[seat]));
    audience.Tell(seat, message);
    // Spectators follow the seat on turn, so points of other seats are not sent to them.
    if (seat == table.turn) audience.TellSpectators(message);
}

// Only looks: the cards stay in the deck, whose top is its back. May give fewer than asked.
Pile Game::Top(int seat, int count) {
    Seat& owner = table.seats[seat];
    if (Size(owner.deck) < count && !owner.discard.empty()) {
        table.Shuffle(owner.discard);
        // The old deck goes on top of the shuffled discards and the swap makes that the new deck,
        // so cards already in the deck still come first. With 2 in the deck, 4 discarded and 5
        // wanted, those 2 lead and 3 shuffled ones follow.
        MoveAll(owner.deck, owner.discard);
        owner.deck.swap(owner.discard);
        audience.Tell(seat, Message("clearDiscard", {{"cleardiscard", true}}));
        audience.Tell(seat, Message("shuffleDeck"));
    }
    return Pile(owner.deck.rbegin(), owner.deck.rbegin() + std::min(count, Size(owner.deck)));
}

int Game::Draw(int seat, int count) {
    Seat& drawer = table.seats[seat];
    const Pile cards = Top(seat, count);
    if (cards.empty()) return 0;
    // Top has already reshuffled if needed and says how many cards there are, so the deck cannot
    // run out in this loop.
    for (int i = 0; i < Size(cards); ++i) drawer.hand.push_back(TakeTop(drawer.deck));
    if (seat == table.turn) {
        drawer.stats.mostCardsDrawn = std::max(drawer.stats.mostCardsDrawn, table.log.drawn += Size(cards));
    }
    audience.Tell(seat, Message("drawCard", {{"cards", Names(cards)}}));
    return Size(cards);
}

// Runs no discard effects; a caller that wants them must copy the hand beforehand, as Redraw does.
void Game::DiscardHand(int seat) {
    MoveAll(table.seats[seat].hand, table.seats[seat].discard);
    audience.Tell(seat, Message("discardHand"));
}

// The card is in no pile once this returns, so the caller must put it somewhere.
const Card* Game::TakeFromHand(int seat, int index) {
    audience.Tell(seat, Message("discardCard", {{"location", "hand"}, {"cardIndex", index}}));
    return TakeAt(table.seats[seat].hand, index);
}

void Game::AddToHand(int seat, const Card* card) {
    table.seats[seat].hand.push_back(card);
    audience.Tell(seat, Message("receiveCardFromPlayer", {{"cardName", card->name}}));
}

void Game::AddToDiscard(int seat, const Card* card, int copies) {
    Pile& discard = table.seats[seat].discard;
    // Piles hold pointers to library cards, so copies are the same pointer repeated.
    discard.insert(discard.end(), copies, card);
    const json::object aboveTheBoard{{"x", 0}, {"y", 8.45}, {"z", 0}};
    audience.Tell(
        seat,
        Message("addToDiscard",
                {{"cardName", card->name}, {"numOfCard", copies}, {"startPosition", aboveTheBoard}, {"hqIndex", -1}}));
}

void Game::AddToVictory(int seat, const Pile& cards) {
    Seat& winner = table.seats[seat];
    // Read before the cards go in, as the amount told to the client is the difference between the
    // two totals.
    const int before = winner.VictoryPoints();
    winner.victory.insert(winner.victory.end(), cards.begin(), cards.end());
    audience.Tell(seat, Message("addToVictory", {{"cardNames", Names(cards)},
                                                 {"amountAdded", winner.VictoryPoints() - before},
                                                 {"victory", records::VictoryPoints(table)}}));
}

void Game::KnockOut(int seat, const std::string& zone, int index) {
    Seat& owner = table.seats[seat];
    const Card* card = owner.Zone(zone).at(index);
    table.knockedOut.push_back(card);
    ++(card->kind == Kind::Wound ? owner.stats.woundsHealed : owner.stats.cardsKnockedOut);
    // The played row is seen by everyone and so has its own removal, while a change to another
    // zone is told to the owner alone.
    if (zone == "played") return RemoveFromPlayed(seat, index);
    TakeAt(owner.Zone(zone), index);
    audience.Tell(seat, Message("destroyCard", {{"location", zone}, {"cardIndex", index}}));
}

// The deck must not be empty, because the card taken is read at once. Sends no message.
void Game::KnockOutTop(int seat) {
    Seat& owner = table.seats[seat];
    table.knockedOut.push_back(TakeTop(owner.deck));
    ++(table.knockedOut.back()->kind == Kind::Wound ? owner.stats.woundsHealed : owner.stats.cardsKnockedOut);
}

void Game::RemoveFromPlayed(int seat, int index) {
    TakeAt(table.seats[seat].played, index);
    // Every client shows the played row of the seat on turn.
    audience.TellAll(Message("destroyCard", {{"location", "played"}, {"cardIndex", index}}));
}

const Card* Game::Make(std::string_view name) {
    ++cardsMade;
    return table.library.Find(name);
}

const Card* Game::TakeFromGuildHall(int slot) {
    // A set keeps each slot once and in ascending order, even if it is emptied twice before the
    // refill.
    emptiedSlots_.insert(slot);
    return std::exchange(table.hq.at(slot), nullptr);
}

void Game::RefillGuildHall() {
    if (emptiedSlots_.empty()) return;
    Pile cards;
    for (const int slot : emptiedSlots_) {
        // A slot filled in the meantime keeps its card but is still reported. With the hero deck
        // used up the slot stays null and is sent as an empty name.
        if (!table.hq[slot]) table.hq[slot] = TakeTop(table.heroDeck);
        cards.push_back(table.hq[slot]);
    }
    // Names and slot numbers are matched by position, which holds because both lists come from the
    // same walk over the set.
    audience.TellAll(
        Message("updateHq",
                {{"hqCard", Names(cards)}, {"index", Listed(emptiedSlots_)}, {"hDeckCount", Size(table.heroDeck)}}));
    emptiedSlots_.clear();
}

}  // namespace standin::rules
