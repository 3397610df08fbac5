/*
 * Drives a game for its host: requests enter through Handle, time through Tick, and both end up in
 * Parts, which runs one script at a time. A script runs until it ends or stops at a question;
 * Settle then passes on an answer or a timeout, and AfterPlay tidies up once the script has ended.
 * Start has to come first, since Tick does nothing before it. When the game has a verdict, Finish
 * stores the outcome and sends the results, and from then on Tick no longer advances anything.
 */
#include "standin/match/Match.h"

#include "standin/match/Bot.h"
#include "standin/match/Records.h"
#include "standin/match/Requests.h"

#include <cmath>

namespace standin {

using namespace rules;

namespace {

// Tick cuts longer intervals into steps of this size: 0.25 seconds run as 0.1, 0.1 and 0.05.
constexpr double kLongestStepSeconds = 0.1;
constexpr double kLoadingGraceSeconds = 20;
// A player's turn is ended only when its time is overdrawn by this much, which leaves room for a
// last request on its way.
constexpr double kTurnGraceSeconds = 1;

/// A client first asks for the piles during its opening animation, and again while it builds the board.
constexpr int kPileRequestsOfBuiltBoard = 2;
constexpr double kOpeningAnimationSeconds = 3;
constexpr double kDealingSeconds = 2;

/// Playing a card takes a bot this share of its pause; any other move takes the rest.
constexpr double kShareOfPauseForCard = 0.35;

QStringList NameList(const Pile& pile) {
    QStringList names;
    for (const Card* card : pile) names << QString::fromStdString(NameOf(card));
    return names;
}

QList<bool> Flags(const json::value& list) {
    QList<bool> flags;
    for (const json::value& flag : list.as_array()) flags << flag.as_bool();
    return flags;
}

MatchOutcome OutcomeOf(const Game& game) {
    MatchOutcome outcome{*game.verdict, QString::fromStdString(game.reason), 0, game.table.turnNumber, {}};
    const std::vector<Seat>& seats = game.table.seats;
    for (int i = 0; i < Size(seats); ++i) {
        const Seat& seat = seats[i];
        // Swapping the addresses settles equal points in favour of the earlier seat, so no two
        // seats share a place. Points of 5, 7 and 5 give places 1, 0 and 2.
        const auto ahead = [&](const Seat& other) {
            return std::pair(other.VictoryPoints(), &seat) > std::pair(seat.VictoryPoints(), &other);
        };
        outcome.seats.push_back({QString::fromStdString(seat.name),
                                 static_cast<int>(std::ranges::count_if(seats, ahead)), seat.VictoryPoints(), seat.quit,
                                 seat.usedPowerUp, seat.stats});
        outcome.score += game.table.PenaltiesOf(i).Score();
    }
    // The mean over the seats, rounded down by integer division: 70 and 75 give 72. There must be
    // at least one seat.
    outcome.score /= Size(seats);
    return outcome;
}

/// The answer to a request that changes nothing; empty for any other request.
std::optional<json::object> Lookup(const Table& table, const json::object& request, std::optional<int> fixedSeat) {
    const auto seatIn = [&](std::string_view key) {
        const int seat = NumberOf(request, key).value_or(-1);
        // A missing or impossible seat number falls back to the seat whose turn it is.
        return seat >= 0 && seat < Size(table.seats) ? seat : table.turn;
    };
    if (FlagOf(request, "getScore")) return Message("scoreTracker", records::ScoreSheet(table, seatIn("player")));
    for (const auto& [flag, id] :
         {std::pair{"getPiles", "allPiles"}, {"getDiscardPile", "discardPile"}, {"getEscapePile", "escapePile"}}) {
        // A fixed seat overrides whatever playerId the request names.
        if (FlagOf(request, flag)) return Message(id, records::Piles(table, fixedSeat.value_or(seatIn("playerId"))));
    }
    return std::nullopt;
}

}  // namespace

/// Runs the game: one script at a time, started by a request, a bot or a timer.
struct Match::Parts {
    Parts(const CardLibrary& cards, MatchSetup setup, MatchHost host)
        : game(cards, std::move(setup), std::move(host)), loading(game.table.seats.size()) {}

    struct Loading {
        int pileRequests = 0;
        // A time on the match clock. Left alone, it lets the match begin without this board.
        double readyAt = kLoadingGraceSeconds;
    };

    Game game;
    // Declared after the game, so it is destroyed first; a suspended script still refers to the
    // game.
    Script script;
    std::optional<MatchOutcome> outcome;
    // Sized from the game's table in the constructor, which works because the game is declared,
    // and so built, earlier.
    std::vector<Loading> loading;
    bool announced = false;
    bool begun = false;
    bool timerPaused = false;
    double clock = 0;
    double botThought = 0;

    // The range check comes first, so any number may be passed in. A seat that has quit is a bot
    // and fails too.
    bool IsPlayer(int seat) const { return seat >= 0 && seat < Size(loading) && !game.table.seats[seat].bot; }

    // An empty text means that the seat may move. Advice relies on this as well as Move.
    std::string WhyBarred(int seat) const {
        if (game.verdict) return "The match is over";
        if (!begun) return "The match has not begun";
        if (seat != game.table.turn) return "It is not your turn";
        return script.Running() ? "A question has to be answered first" : "";
    }

    void Run(Script next) {
        script = std::move(next);
        // Each script starts a bot's pause anew, so one long wait does not pay for several moves.
        botThought = 0;
        script.Start();
        AfterPlay();
    }

    /// The script has ended, or stopped at a question.
    void AfterPlay() {
        const bool asking = script.Running();
        if (!asking) {
            game.Decided();
            game.Report();
        }
        // Clients hear about the timer only when its state changes. The pause is real as well:
        // Step leaves turnSecondsLeft alone while a script is running.
        if (std::exchange(timerPaused, asking) != asking) {
            game.audience.TellAll(Message("pauseTime", {{"pause", asking}, {"time", TurnSecondsShown()}}));
        }
        FinishWhenShown();
    }

    // Rounds up and stays at 1 during the grace time: 41.3 shows as 42, and -0.5 as 1.
    int TurnSecondsShown() const { return std::max(1, static_cast<int>(std::ceil(game.turnSecondsLeft))); }

    bool Move(int seat, const json::object& request) {
        const MoveHandler handler = FindMove(request);
        if (!handler) return false;
        const std::string barred = WhyBarred(seat);
        if (barred.empty()) game.BeginScript();
        // The handler is called even when the move is barred and is given the reason. It must then
        // grant no script, since Run would replace one that is waiting at a question.
        if (std::optional<Script> granted = handler({game, seat, request, barred})) Run(std::move(*granted));
        return true;
    }

    void ReorderHand(int seat, const json::object& request) {
        Pile& hand = game.table.seats[seat].hand;
        const int from = NumberOf(request, "currIndex").value_or(-1);
        const int to = NumberOf(request, "newIndex").value_or(-1);
        // Missing numbers became -1 and fail here. The target counts positions after the card has
        // been taken out: moving 0 to 2 turns A B C D into B C A D.
        if (std::min(from, to) >= 0 && std::max(from, to) < Size(hand)) {
            const Card* card = TakeAt(hand, from);
            hand.insert(hand.begin() + to, card);
        }
        // Sent even when nothing moved, so the client gets back the order that really holds.
        game.audience.Tell(seat, Message("reorderHand", {{"hand", Names(hand)}}));
    }

    /// These cheats work at any moment.
    bool ForceEnd(const json::object& request) {
        const bool tie = FlagOf(request, "tie");
        if (!game.setup.allowCheats || !FlagOf(request, "cheats") || !(tie || request.contains("gameOver")))
            return false;
        // A tie outranks "gameOver", whose value otherwise chooses between a win and a loss.
        game.Decide(tie                           ? Verdict::Tie
                    : FlagOf(request, "gameOver") ? Verdict::Win
                                                  : Verdict::Loss,
                    "The match was called.");
        Finish();
        return true;
    }

    void NoteLoading(int seat) {
        Loading& board = loading[seat];
        const bool built = ++board.pileRequests >= kPileRequestsOfBuiltBoard;
        // The minimum keeps a request from putting the start off. A first request at 4 seconds
        // makes the board ready at 7, and a second one at 5 makes it ready at once.
        board.readyAt = std::min(board.readyAt, clock + (built ? 0 : kOpeningAnimationSeconds));
        BeginWhenReady();
    }

    void BeginWhenReady() {
        if (begun || !announced || outcome) return;
        for (int seat = 0; seat < Size(loading); ++seat) {
            if (IsPlayer(seat) && clock < loading[seat].readyAt) return;
        }
        begun = true;
        game.audience.AllowFor(kDealingSeconds);
        Run(game.Begin());
    }

    /// "gameOver" clears the clients' queues, so they get time to show how the match was lost.
    void FinishWhenShown() {
        // A win is finished at once. Other verdicts wait for the backlog to run out, and Step asks
        // again until it has.
        if (game.verdict && !script.Running() && (game.verdict == Verdict::Win || game.audience.Backlog() <= 0))
            Finish();
    }

    void Finish() {
        // Several paths lead here, and the results and rewards must go out once.
        if (outcome) return;
        game.questions.Forget();
        script = {};
        outcome = OutcomeOf(game);
        // With every player gone, the outcome is kept for the host, but no results are sent and no
        // rewards are given.
        if (outcome->verdict == Verdict::Abandoned) return;

        const json::object gameOver = Message("gameOver", records::GameOver(*outcome, game.setup));
        game.audience.TellAll(Message("stats", records::Stats(game.table, clock)));
        for (int seat = 0; seat < Size(loading); ++seat) {
            if (!IsPlayer(seat)) continue;
            // A copy for each player, so that one seat's rewards do not show up in another's
            // message or in the spectators'.
            json::object own = gameOver;
            own["playerUsedPowerUp"] = game.table.seats[seat].usedPowerUp;
            if (game.host.reward) game.host.reward(seat, *outcome, own);
            game.audience.Tell(seat, own);
            game.audience.Release(seat);
        }
        game.audience.TellSpectators(gameOver);
    }

    void PlayForBot(double seconds) {
        if (game.audience.Backlog() > 0) return;
        const json::object move = bot::NextMove(game.table);
        const double share = move.contains("playCard") ? kShareOfPauseForCard : 1 - kShareOfPauseForCard;
        // With a pause of 1.5 seconds, a card is played after 0.525 seconds and any other move is
        // made after 0.975.
        if ((botThought += seconds) >= share * game.setup.botPauseSeconds) Move(game.table.turn, move);
    }

    void Step(double seconds) {
        clock += seconds;
        game.audience.Tick(seconds);
        if (!begun) return BeginWhenReady();
        // An open question uses up its own time and not the turn's, because this returns before
        // the countdown below.
        if (script.Running()) return Settle([&] { game.questions.Tick(seconds); });
        if (game.verdict) return FinishWhenShown();

        game.turnSecondsLeft -= seconds;
        // Returns before the time limit is tested, so a bot's turn does not time out.
        if (game.table.Current().bot) return PlayForBot(seconds);
        if (game.turnSecondsLeft > -kTurnGraceSeconds) return;
        game.BeginScript();
        Run(game.EndTurn(false, true));
    }

    /// Does something to the open question, which may let the script run on.
    void Settle(const std::function<void()>& act) {
        // Noted beforehand, because act can finish the script. AfterPlay must not run when there
        // was no script to finish, nor when it has merely stopped at another question.
        const bool wasRunning = script.Running();
        act();
        if (wasRunning && !script.Running()) AfterPlay();
    }

    json::object Snapshot(int seat) const {
        json::object message =
            Message("gameSetup", records::Snapshot(game.table, game.setup, seat, TurnSecondsShown()));
        message["pause"] = timerPaused;
        return message;
    }
};

Match::Match(const CardLibrary& cards, MatchSetup setup, MatchHost host)
    : parts_(std::make_unique<Parts>(cards, std::move(setup), std::move(host))) {}

// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares that type.
Match::~Match() = default;

void Match::Start() {
    if (std::exchange(parts_->announced, true)) return;
    for (int seat = 0; seat < Size(parts_->loading); ++seat) {
        parts_->game.audience.Reply(seat, parts_->Snapshot(seat));
        parts_->game.audience.Reply(seat, Message("foundGame"));
    }
}

bool Match::Handle(int seat, const json::object& request) {
    if (!parts_->IsPlayer(seat)) return false;
    Game& game = parts_->game;

    // An answer meant for the pile viewer must not replace the piles that a question is picking from.
    const Question* question = game.questions.Current();
    const bool picking = question && question->seat == seat && question->readsPiles;
    if (const auto answer = Lookup(game.table, request, picking ? std::optional(seat) : std::nullopt)) {
        game.audience.Reply(seat, *answer);
        // Only this request counts towards loading; the other lookups say nothing about the board.
        if (FlagOf(request, "getPiles")) parts_->NoteLoading(seat);
        return true;
    }

    const bool rebuilt = FlagOf(request, "checkForActivePrompts");
    if (rebuilt) {
        const bool asked = question && question->seat == seat;
        game.audience.Reply(seat, Message("checkForActivePrompts", {{"activePrompts", asked}}));
    }
    // Anything but a lookup shows that the client is ready again, so the hold set by Resume ends
    // here. The reply above goes out first, ahead of the messages that were held back.
    game.audience.Release(seat);
    if (rebuilt || parts_->ForceEnd(request)) return true;
    if (FlagOf(request, "reorderHand")) {
        parts_->ReorderHand(seat, request);
        return true;
    }
    game.audience.CaughtUp(seat);
    if (!request.contains("promptResponse")) return parts_->Move(seat, request);
    // An answer can let the script run to its end, so it has to go through Settle.
    parts_->Settle([&] { game.questions.Answer(seat, request); });
    return true;
}

bool Match::HandleSpectator(const json::object& request, const Reply& reply) const {
    const auto answer = Lookup(parts_->game.table, request, std::nullopt);
    if (answer) reply(*answer);
    return answer.has_value();
}

void Match::Tick(double seconds) {
    if (!parts_->announced) return;
    // The body runs at least once, so a call with 0 seconds still takes a step; negative time
    // counts as 0.
    do {
        const double step = std::clamp(seconds, 0.0, kLongestStepSeconds);
        if (!parts_->outcome) parts_->Step(step);
        seconds -= step;
    } while (seconds > 0 && !parts_->outcome);
}

void Match::Resume(int seat) {
    if (!parts_->IsPlayer(seat)) return;
    Game& game = parts_->game;
    game.audience.Reply(seat, parts_->Snapshot(seat));
    game.audience.Reply(seat, Message("resumeGame"));
    // Placed between the replies, which the client needs to rebuild its board, and the messages
    // below, which have to wait until it has done so.
    game.audience.Hold(seat);
    if (game.playingAll && seat == game.table.turn) game.audience.Tell(seat, Message("playAll"));
    game.questions.Show(seat);
}

json::object Match::SpectatorSetup() const {
    return parts_->Snapshot(records::kSpectator);
}

void Match::Quit(int seat) {
    if (!parts_->IsPlayer(seat) || parts_->outcome) return;
    Game& game = parts_->game;
    game.table.seats[seat].bot = game.table.seats[seat].quit = true;
    // Seats that were bots from the start count too: one player among bots ends the match by
    // leaving.
    if (std::ranges::all_of(game.table.seats, &Seat::bot)) {
        game.Decide(Verdict::Abandoned, "Every player has left the match.");
        return parts_->Finish();
    }
    const Question* question = game.questions.Current();
    // Nobody is left to answer the leaver's question, so it expires now instead of holding up the
    // table. Questions for other seats stay open.
    if (question && question->seat == seat) parts_->Settle([&] { game.questions.Expire(); });
}

const std::optional<MatchOutcome>& Match::Outcome() const {
    return parts_->outcome;
}

const MatchSetup& Match::Setup() const {
    return parts_->game.setup;
}

MatchView Match::View() const {
    const Game& game = parts_->game;
    const Table& table = game.table;
    const json::object glows = records::Glows(table);
    Pile city;
    for (const Foe& foe : table.city) city.push_back(foe.card);
    MatchView view{
        .started = table.turnNumber > 0,
        .turn = table.turn,
        .turnNumber = table.turnNumber,
        .mastermindName = QString::fromStdString(table.mastermind.card->name),
        .mastermind = table.mastermindNumber,
        .scheme = table.scheme->number,
        .tacticsLeft = Size(table.tactics),
        .twists = table.Twists(),
        .score = table.PenaltiesOf(0).Score(),
        .heroDeckCount = Size(table.heroDeck),
        .villainDeckCount = Size(table.villainDeck),
        .city = NameList(city),
        .hq = NameList(table.hq),
        .escaped = NameList(table.escaped),
        .knockedOut = NameList(table.knockedOut),
        .canAttack = Flags(glows.at("canAttack")),
        .canRecruit = Flags(glows.at("canRecruit")),
        .seats = {},
        .cardCount = table.CardCount() - game.cardsMade,
    };
    // Keeps the table's order, so that the question's seat number below finds the right entry.
    for (const Seat& seat : table.seats) {
        view.seats.push_back({QString::fromStdString(seat.name), NameList(seat.hand), NameList(seat.played),
                              NameList(seat.discard), NameList(seat.victory), Size(seat.deck), seat.attack,
                              seat.recruit, seat.VictoryPoints(), std::nullopt});
    }
    if (const Question* question = game.questions.Current()) view.seats[question->seat].prompt = question->prompt;
    return view;
}

std::optional<json::object> Match::Advice(int seat) const {
    const Game& game = parts_->game;
    const Question* question = game.questions.Current();
    // Comes before WhyBarred, which would turn the seat away while a script is waiting, and a
    // question can go to a seat whose turn it is not.
    if (question && question->seat == seat) return game.questions.Advice();
    if (!parts_->WhyBarred(seat).empty()) return std::nullopt;
    // The bot looks at the table alone, which is enough here: WhyBarred has made sure that this
    // seat has the turn.
    return bot::NextMove(game.table);
}

}  // namespace standin
