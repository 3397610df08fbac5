/*
 * Runs coroutines across frames by polling. Starting one adds its State to a shared list, and each
 * co_await that suspends leaves its wait and the coroutine's handle there. ResumeDue walks the
 * list, tests the waits, and resumes a coroutine or destroys it if it is over. Stop merely sets a
 * flag, so a stopped routine that is waiting keeps its locals until the next walk.
 */
#include "engine/core/Routine.h"

#include <QPointer>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Errors.h"

struct Routine::State {
    QPointer<QObject> owner;
    /// Set only while the routine waits.
    std::coroutine_handle<> handle;
    Wait wait;
    long long waitingSinceFrame = 0;
    bool over = false;
};

namespace {
std::vector<std::shared_ptr<Routine::State>>& Routines() {
    static auto* routines = new std::vector<std::shared_ptr<Routine::State>>;
    return *routines;
}
}  // namespace

Wait Seconds(float seconds) {
    return {[end = Clock::Time() + seconds] { return Clock::Time() >= end; }};
}

Wait NextFrame() {
    return {[] { return true; }};
}

Wait Until(std::function<bool()> condition) {
    return {std::move(condition), true};
}

std::shared_ptr<Routine::State> Routine::Begin(QObject& owner) {
    auto state = std::make_shared<State>();
    state->owner = &owner;
    Routines().push_back(state);
    return state;
}

bool Routine::IsRunning() const {
    return state_ && !state_->over && state_->owner;
}

void Routine::Stop() {
    if (state_) state_->over = true;
}

void Routine::StopAllOf(const QObject* owner) {
    for (const auto& state : Routines()) {
        if (state->owner == owner) state->over = true;
    }
}

void Routine::ResumeDue() {
    // Walks a copy, because a resumed routine may start others, which grows the list.
    for (const auto& state : std::vector(Routines())) {
        if (!state->handle) continue;
        bool due = false;
        if (!state->owner) state->over = true;
        // A wait begun in this frame is not tested until a later one. That is what makes NextFrame
        // last a frame, though its condition is true at once.
        if (!state->over && state->waitingSinceFrame != Clock::Frame()) {
            state->over = !Guard("routine", [&] { due = state->wait.isOver(); });
        }
        if (state->over) {
            std::exchange(state->handle, {}).destroy();
        } else if (due) {
            // The handle is cleared before resuming, because the routine may store a new one at
            // its next wait, or end and free its own frame.
            std::exchange(state->handle, {}).resume();
        }
    }
    std::erase_if(Routines(), [](const auto& state) { return state->over && !state->handle; });
}

Routine::promise_type::~promise_type() {
    state->over = true;
}

void Routine::promise_type::unhandled_exception() {
    Guard(state->owner ? state->owner->metaObject()->className() : "routine", [] { throw; });
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Wait& wait) {
    state->wait = wait;
    return {*state};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Routine& other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

bool Routine::promise_type::Awaiter::await_ready() const {
    // A stopped routine suspends even if its condition holds, so that ResumeDue can destroy it.
    return !state.over && state.wait.skipIfOver && state.wait.isOver();
}

void Routine::promise_type::Awaiter::await_suspend(std::coroutine_handle<> handle) const {
    state.handle = handle;
    state.waitingSinceFrame = Clock::Frame();
}
