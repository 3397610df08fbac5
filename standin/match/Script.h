#pragma once

#include <coroutine>
#include <utility>

namespace standin::rules {

template <class Result>
struct StepResult {
    Result result{};
    void return_value(Result value) { result = std::move(value); }
    Result Take() { return std::move(result); }
};

template <>
struct StepResult<void> {
    void return_void() {}
    void Take() {}
};

/// A piece of play that may stop half way for a player's answer. It starts when it is awaited.
///
/// GCC 12 mishandles `co_await` inside a condition and beside braced temporaries, so awaits in the
/// rules stand in statements of their own and take named arguments.
template <class Result>
class [[nodiscard]] Step {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct BackToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
    };

    struct promise_type : StepResult<Result> {
        std::coroutine_handle<> caller = std::noop_coroutine();

        Step get_return_object() { return Step(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { throw; }
    };

    Step() = default;
    Step(Step&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Step& operator=(Step&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Step() {
        if (handle_) handle_.destroy();
    }

    /// For the outermost step, which nobody awaits.
    void Start() { handle_.resume(); }
    bool Running() const { return handle_ && !handle_.done(); }

    bool await_ready() const { return false; }
    Handle await_suspend(std::coroutine_handle<> caller) {
        handle_.promise().caller = caller;
        return handle_;
    }
    Result await_resume() { return handle_.promise().Take(); }

private:
    explicit Step(Handle handle) : handle_(handle) {}

    Handle handle_;
};

using Script = Step<void>;

/// Gives whether it did anything.
using Attempt = Step<bool>;

}  // namespace standin::rules
