#pragma once

#include <coroutine>
#include <functional>
#include <memory>

class QObject;

/// What a routine can wait for: `co_await Seconds(0.5f)`, `NextFrame()`, `Until([this] { return ready; })`, or
/// another routine.
struct Wait {
    std::function<bool()> isOver;
    bool skipIfOver = false;
};
Wait Seconds(float seconds);
Wait NextFrame();
Wait Until(std::function<bool()> condition);

/// A member function that runs across frames. Calling it runs it up to its first wait; it goes on, even while its
/// component is disabled or hidden, until it ends, is stopped, or its owner is destroyed. An error ends it and is
/// reported. Take parameters by value: references dangle after the first wait.
///
/// The returned handle may be dropped; keep it to stop the routine.
class Routine {
public:
    struct State;

    Routine() = default;
    bool IsRunning() const;
    void Stop();

    static void StopAllOf(const QObject* owner);
    /// The frame loop's turn for routines.
    static void ResumeDue();

    struct promise_type {
        template <class Owner, class... Parameters>
        promise_type(Owner& owner, const Parameters&...) : state(Begin(owner)) {}
        ~promise_type();

        Routine get_return_object() { return Routine(state); }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            State& state;
            bool await_ready() const;
            void await_suspend(std::coroutine_handle<> handle) const;
            void await_resume() const {}
        };
        Awaiter await_transform(const Wait& wait);
        Awaiter await_transform(const Routine& other);

        std::shared_ptr<State> state;
    };

private:
    explicit Routine(std::shared_ptr<State> state) : state_(std::move(state)) {}
    static std::shared_ptr<State> Begin(QObject& owner);

    std::shared_ptr<State> state_;
};
