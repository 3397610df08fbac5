/*
 * Holds up a coroutine of the play while a seat is asked something, and resumes it once there is a
 * result. Awaiting a question runs SettleUnasked first; if that returns false, Open keeps the
 * question and the handle and shows it to the seats. Answer, Tick and Expire then work on that
 * same open question, and Close ends it by resuming the play. Options are read anew from the
 * question's offer for each pick. Bots, timeouts and Advice share one way of choosing, in Best.
 */
#include "standin/match/Questions.h"

#include "standin/match/Audience.h"
#include "standin/match/Table.h"

namespace standin::rules {

namespace {

constexpr int kSeatBonusPrompt = 87;
constexpr int kCullPrompt = 55;

/// Covers the answer's way back, so that one given on the last tick of the ring still counts.
constexpr double kGraceSeconds = 1;

bool Same(const json::value& a, const json::value& b) {
    if (!a.is_string() || !b.is_string()) return a == b;
    return qstricmp(a.get_string().c_str(), b.get_string().c_str()) == 0;
}

/// Many prompts name no location, because they offer only one.
bool Gives(const json::object& answer, const Option& option) {
    // A missing "location" passes only beside other fields: {"index": 2} gives {"location": "hq",
    // "index": 2}, but {} does not give {"location": "hq"}. An empty reply is given by any answer.
    return std::ranges::all_of(option.reply, [&](const json::key_value_pair& field) {
        const json::value* given = answer.if_contains(field.key());
        return given ? Same(*given, field.value()) : field.key() == "location" && option.reply.size() > 1;
    });
}

/// The ticked cards of a cull arrive in the order of ticking.
json::object Normalised(json::object answer, int prompt) {
    json::value* ticked = prompt == kCullPrompt ? answer.if_contains("cardArray") : nullptr;
    if (ticked && ticked->is_array()) {
        // Sorted by serialized text, so 10 comes before 9. An option's cardArray has to be in this
        // order too, because Same compares arrays element by element.
        std::ranges::sort(ticked->get_array(), {}, [](const json::value& entry) { return json::serialize(entry); });
    }
    return answer;
}

/// What a bot would pick; empty to decline.
std::optional<Option> Best(const Question& question) {
    const Options options = question.offer();
    const auto best = std::ranges::max_element(options, {}, &Option::worth);
    // On a tie the first option wins. With worths -2 and -1, a question that may be declined gives
    // nothing, and a compulsory one gives the -1.
    if (best == options.end() || (question.mayDecline && best->worth <= 0)) return std::nullopt;
    return *best;
}

void Take(Question& question, const Option& option) {
    ++question.taken;
    if (option.take) option.take();
}

void AnswerForSeat(Question& question) {
    question.leftToTable = true;
    // Picks that the seat already made stay; the loop fills in the rest, each from a fresh offer.
    while (question.taken < question.picks) {
        const std::optional<Option> best = Best(question);
        if (!best) return;
        Take(question, *best);
    }
}

}  // namespace

Questions::Questions(const Table& table, Audience& audience, int promptSeconds)
    : table_(table), audience_(audience), promptSeconds_(promptSeconds) {}

bool Questions::SettleUnasked(Question& question) {
    if (question.picks <= 0) return true;
    // Three picks from two options become two, and without options they become zero, so the play
    // does not wait for an answer that nobody can give.
    question.picks = std::min(question.picks, Size(question.offer()));
    if (question.picks > 0 && question.prompt > 0 && !table_.seats[question.seat].bot) return false;
    AnswerForSeat(question);
    return true;
}

void Questions::Open(Question& question, std::coroutine_handle<> play) {
    open_ = &question;
    play_ = play;
    // Has to be set before Show, which works out the timer from it.
    secondsLeft_ = audience_.Backlog() + promptSeconds_ + kGraceSeconds;
    for (int seat = 0; seat < Size(table_.seats); ++seat) Show(seat);
}

void Questions::Show(int seat) {
    if (!open_) return;
    const Seat& asked = table_.seats[open_->seat];
    if (seat != open_->seat) {
        // Watching the seat on turn think needs no explanation.
        if (open_->seat == table_.turn && table_.turnNumber > 0) return;
        const std::string card = open_->prompt == kSeatBonusPrompt ? "Setup Bonus" : TextOf(open_->details, "card");
        audience_.Tell(seat, Message("endTurnWaiting", {{"card", card}, {"displayText", "Waiting for " + asked.name}}));
        return;
    }

    json::object message = Message("prompt", open_->details);
    // The timer hides backlog and grace: with 20 seconds per prompt and a backlog of 3,
    // secondsLeft_ starts at 24 and the seat sees 20. The inner max keeps clamp's upper bound from
    // falling below its lower one.
    Merge(message, {{"prompt", open_->prompt},
                    {"iterations", open_->picks - open_->taken},
                    {"timer", std::clamp(static_cast<int>(secondsLeft_), 1, std::max(1, promptSeconds_))}});
    if (open_->readsPiles) {
        Merge(message, {{"hand", Names(asked.hand)}, {"discard", Names(asked.discard)}});
        audience_.Tell(seat, Message("discardPile", {{"discardPile", Names(asked.discard)}}));
        audience_.Tell(seat, Message("victoryPile", {{"victoryPile", Names(asked.victory)}}));
    }
    audience_.Tell(seat, message);
}

void Questions::Answer(int seat, const json::object& request) {
    if (!open_ || open_->seat != seat || NumberOf(request, "promptResponse") != open_->prompt) {
        audience_.Tell(seat, Message("canKO", {{"reason", "That question is no longer open"}}));
        return;
    }
    Question& question = *open_;
    if (FlagOf(request, "done")) {
        // Picks made before "done" stand; if the question is compulsory, the table fills in the
        // others.
        if (!question.mayDecline) AnswerForSeat(question);
    } else {
        const json::object answer = Normalised(request, question.prompt);
        const Options options = question.offer();
        const auto chosen = std::ranges::find_if(options, [&](const Option& option) { return Gives(answer, option); });
        if (chosen == options.end()) {
            audience_.Tell(seat, Message("endPrompt", {{"endPrompt", false},
                                                       {"promptNum", question.prompt},
                                                       {"reason", "You cannot choose that one"}}));
            return;
        }
        Take(question, *chosen);
        // The question stays open without a message, and the clock runs on, until the picks are
        // used up or the offer runs dry.
        if (question.taken < question.picks && !question.offer().empty()) return;
    }
    Close(Message("endPrompt", {{"promptNum", question.prompt}}));
}

void Questions::Tick(double seconds) {
    if (open_ && (secondsLeft_ -= seconds) <= 0) Expire();
}

void Questions::Expire() {
    AnswerForSeat(*open_);
    // Unlike "endPrompt", this finds the question even when it is still queued behind something else.
    Close(Message("endOfPrompts"));
}

void Questions::Close(const json::object& verdict) {
    // Cleared before the play resumes, because the play may ask its next question at once and Open
    // would set open_ again. The resume comes last, since the question can live in the play's own
    // frame and be gone afterwards.
    const int seat = std::exchange(open_, nullptr)->seat;
    audience_.Tell(seat, verdict);
    audience_.TellOthers(seat, Message("endTurnWaiting", {{"endTurnWaiting", false}}));
    play_.resume();
}

json::object Questions::Advice() const {
    json::object request{{"game", true}, {"promptResponse", open_->prompt}};
    const std::optional<Option> best = Best(*open_);
    Merge(request, best ? best->reply : json::object{{"done", true}});
    return request;
}

}  // namespace standin::rules
