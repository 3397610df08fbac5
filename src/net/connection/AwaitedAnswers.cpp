/*
 * Keeps one wait for each kind of request in `waits_`, from `Asked` until an answer, a refusal, a
 * lost connection or old age ends it. `Heard`, `ForgetConnection` and `LetGoOfOldWaits` only
 * choose which waits end; `EndWhere` removes them and then tells their screens.
 */
#include "net/connection/AwaitedAnswers.h"

#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"

namespace {

/// The servers refuse a request with these, and say nothing of which request they refuse.
const QStringList kRefusals = {"error", "genericMessage"};

}  // namespace

bool AwaitedAnswers::MayAsk(const QString& kind) const {
    return !waits_.contains(kind);
}

// Must follow a `MayAsk` that gave true: a second insert under the same kind replaces the first
// wait, whose `whenSettled` is then not called.
void AwaitedAnswers::Asked(const SpendingRequest& request, bool onGameServer) {
    waits_.insert(request.kind, {request.answers, request.whenSettled, onGameServer, Clock::Time()});
}

void AwaitedAnswers::Heard(const QString& messageId) {
    const bool refusal = kRefusals.contains(messageId);
    EndWhere([&](const QString&, const Wait& wait) { return refusal || wait.answers.contains(messageId); });
}

void AwaitedAnswers::ForgetConnection(bool gameServer) {
    EndWhere([&](const QString&, const Wait& wait) { return wait.onGameServer == gameServer; });
}

void AwaitedAnswers::LetGoOfOldWaits() {
    if (waits_.isEmpty()) return;
    EndWhere([](const QString& kind, const Wait& wait) {
        // A wait begun at second 100 still holds at 119 and ends at 120.
        if (Clock::Time() - wait.since < kPatienceSeconds) return false;
        LogLine("No answer came to " + kind + "; it may be asked again");
        return true;
    });
}

void AwaitedAnswers::EndWhere(const std::function<bool(const QString& kind, const Wait& wait)>& ends) {
    // Taken out first: a screen told of the end may ask again at once.
    std::vector<std::function<void()>> toTell;
    for (auto wait = waits_.begin(); wait != waits_.end();) {
        if (!ends(wait.key(), wait.value())) {
            ++wait;
            continue;
        }
        if (wait->whenSettled) toTell.push_back(std::move(wait->whenSettled));
        wait = waits_.erase(wait);
    }
    for (const auto& tell : toTell) tell();
}
