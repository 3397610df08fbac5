#pragma once

#include "standin/match/Fields.h"

#include <coroutine>
#include <functional>

namespace standin::rules {

class Audience;
struct Table;

/// One way to answer a question.
struct Option {
    json::object reply;  ///< The fields by which a client gives this answer.
    double worth = 0;    ///< To a bot. Declining is worth 0.
    std::function<void()> take;
};
using Options = std::vector<Option>;

struct Question {
    int seat = 0;
    int prompt = 0;
    json::object details;  ///< Further fields of the "prompt" message.
    int picks = 1;
    bool mayDecline = false;
    bool readsPiles = false;  ///< The client picks from its pile viewer, which must show the seat's own.

    /// Called afresh for each answer, since picks and hand reorders shift the indexes.
    std::function<Options()> offer;

    int taken = 0;
    bool leftToTable = false;  ///< The seat did not pick for itself.
};

/// Puts one question at a time to a seat and holds up the play until it is settled. A bot answers at
/// once; the table answers as a bot would for a player who is too slow or leaves the choice to it.
class Questions {
public:
    Questions(const Table& table, Audience& audience, int promptSeconds);

    struct Asking {
        Questions& questions;
        Question& question;

        bool await_ready() { return questions.SettleUnasked(question); }
        void await_suspend(std::coroutine_handle<> play) { questions.Open(question, play); }
        bool await_resume() const { return question.taken > 0; }
    };

    /// Await it; it gives whether anything was picked. A question without options is not asked.
    Asking Ask(Question& question) { return {*this, question}; }

    /// Null when nobody is being asked.
    const Question* Current() const { return open_; }

    void Answer(int seat, const json::object& request);
    void Tick(double seconds);

    /// Stops waiting for the seat.
    void Expire();

    /// Drops the question unanswered, with the play that waited for it.
    void Forget() { open_ = nullptr; }

    /// Shows a seat the open question, or whom it waits for.
    void Show(int seat);

    json::object Advice() const;

private:
    bool SettleUnasked(Question& question);
    void Open(Question& question, std::coroutine_handle<> play);
    void Close(const json::object& verdict);

    const Table& table_;
    Audience& audience_;
    const int promptSeconds_;
    Question* open_ = nullptr;
    std::coroutine_handle<> play_;
    double secondsLeft_ = 0;
};

}  // namespace standin::rules
