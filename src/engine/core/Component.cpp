/*
 * Keeps the components in registers ordered by serial and runs their hooks. Sync puts a component
 * on the roster of each step it still takes part in, or takes it off, when its running state
 * changes; RunStep walks one roster. Delayed calls live in a list of their own and do not depend
 * on that state. Hooks may change the registers while they are being walked, so the walks allow
 * for it.
 */
#include "engine/core/Component.h"

#include <map>

#include "engine/core/FrameLoop.h"

namespace {

/// By age, so that components always run in the order of their creation.
using Roster = std::map<long long, Component*>;

// A null owner marks a call as cancelled or done. An interval of 0 means that it is made once.
struct DelayedCall {
    Ref<Component> owner;
    double due;
    float interval;
    std::function<void()> call;
    QString tag;
};

long long nextSerial = 0;
Roster everyComponent;
Roster rosters[4];
/// Counts the changes to the rosters, so that a step can tell whether its place in one is still good.
long long rosterChanges = 0;
// Shared, so that a cancellation also reaches the copy that RunDelayedCalls is working through.
List<std::shared_ptr<DelayedCall>> delayedCalls;

}  // namespace

Component::Component() : serial_(++nextSerial) {
    everyComponent[serial_] = this;
}

Component::~Component() {
    everyComponent.erase(serial_);
    for (Roster& roster : rosters) roster.erase(serial_);
    ++rosterChanges;
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (object_) Sync();
}

void Component::Destroy() {
    FrameLoop::AtEndOfFrame(this, [this] {
        // The components declared inside this one go with it.
        const QList<Component*> leaving = findChildren<Component*>() << this;
        for (Component* component : leaving) {
            component->Finish();
            object_->components_.Remove(component);
        }
        delete this;
    });
}

// An error in a hook is reported under the class name and does not keep other components from
// running.
void Component::Run(void (Component::*hook)()) {
    Guard(metaObject()->className(), [&] { (this->*hook)(); });
}

void Component::Create() {
    if (finished_ || created_ || (createWhenShown && !object_->IsLive())) return;
    // Set before the hook, so that a Sync from within OnCreated, or an error in it, does not lead
    // to a second creation.
    created_ = true;
    Run(&Component::OnCreated);
}

void Component::Sync() {
    if (!created_ && object_->IsLive()) Create();
    const bool shouldRun = created_ && !finished_ && enabled_ && object_->IsLive();
    if (shouldRun == running_) return;

    // State and rosters are settled before the hook, which may itself call SetEnabled and come
    // back here.
    running_ = shouldRun;
    ++rosterChanges;
    for (int step = 0; step < StepCount; ++step) {
        // Steps already left stay left, so enabling a component again does not repeat OnStarted.
        if (running_ && (steps_ & (1u << step))) {
            rosters[step][serial_] = this;
        } else {
            rosters[step].erase(serial_);
        }
    }
    Run(running_ ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Finish() {
    if (finished_) return;
    // Comes first, so that Sync sees a component that may no longer run and calls OnDisabled ahead
    // of OnDestroyed. It also makes After and Every ignore requests from those hooks.
    finished_ = true;
    Sync();
    if (created_) Run(&Component::OnDestroyed);
    everyComponent.erase(serial_);
    StopRoutines();
    CancelAllDelayed();
}

void Component::LeaveStep(Step step) {
    steps_ &= ~(1u << step);
    rosters[step].erase(serial_);
    ++rosterChanges;
}

// Reached only when the hook is not overridden, so the component costs one call and then drops out
// of the step.
void Component::OnFrame() {
    LeaveStep(Frame);
}

void Component::OnLateFrame() {
    LeaveStep(LateFrame);
}

void Component::OnFixedStep() {
    LeaveStep(FixedStep);
}

void Component::RunStep(Step step) {
    static constexpr void (Component::*kHooks[StepCount])() = {&Component::OnStarted, &Component::OnFrame,
                                                               &Component::OnLateFrame, &Component::OnFixedStep};
    // Hooks add to the roster and take from it; after such a change the next component is looked up afresh.
    Roster& roster = rosters[step];
    for (auto next = roster.begin(); next != roster.end();) {
        const auto [serial, component] = *next;
        if (step == Start) {
            // Leaves before the hook, so that an error cannot repeat it. The search restarts from
            // the oldest, because the hook may have enabled an older component.
            component->LeaveStep(Start);
            component->Run(kHooks[Start]);
            next = roster.begin();
            continue;
        }
        // A component enabled during this step waits until its OnStarted has run.
        const bool started = !(component->steps_ & (1u << Start));
        const long long changesBefore = rosterChanges;
        if (started) component->Run(kHooks[step]);
        // The iterator may be gone after a change. If 5 of 3, 5 and 8 removes itself, the search
        // by serial goes on with 8.
        next = rosterChanges == changesBefore ? std::next(next) : roster.upper_bound(serial);
    }
}

Component* Component::FindAnyOf(const QMetaObject& type) {
    for (const auto& [serial, component] : everyComponent) {
        if (type.cast(component)) return component;
    }
    return nullptr;
}

List<Component*> Component::FindEveryOf(const QMetaObject& type) {
    List<Component*> found;
    for (const auto& [serial, component] : everyComponent) {
        if (type.cast(component)) found.push_back(component);
    }
    return found;
}

void Component::After(float seconds, std::function<void()> call, const QString& tag) {
    Every(seconds, 0, std::move(call), tag);
}

void Component::Every(float firstSeconds, float thenSeconds, std::function<void()> call, const QString& tag) {
    if (finished_) return;
    delayedCalls.push_back(
        std::make_shared<DelayedCall>(this, Clock::Time() + firstSeconds, thenSeconds, std::move(call), tag));
}

bool Component::IsDelayed(const QString& tag) const {
    return std::ranges::any_of(delayedCalls, [&](const auto& call) { return call->owner == this && call->tag == tag; });
}

void Component::CancelDelayed(const QString& tag) {
    for (const auto& call : delayedCalls) {
        // Only marked, since the list may be in use; RunDelayedCalls removes the entry on its next
        // pass.
        if (call->owner == this && call->tag == tag) call->owner = nullptr;
    }
}

void Component::CancelAllDelayed() {
    for (const auto& call : delayedCalls) {
        if (call->owner == this) call->owner = nullptr;
    }
}

void Component::RunDelayedCalls() {
    delayedCalls.RemoveIf([](const auto& call) { return !call->owner; });
    // Calls added from here on wait for the next pass.
    auto due = delayedCalls;
    due.RemoveIf([](const auto& call) { return call->due > Clock::Time(); });
    std::ranges::stable_sort(due, {}, [](const auto& call) { return call->due; });

    for (const auto& call : due) {
        if (!call->owner) continue;
        const char* where = call->owner->metaObject()->className();
        if (call->interval > 0) {
            // Keeps the rhythm but does not make up for missed calls: due at 1, every 0.5 s, and
            // run at 2.2, it is next due at 2.2, not 1.5.
            call->due = std::max(call->due + call->interval, Clock::Time());
        } else {
            call->owner = nullptr;
        }
        Guard(where, call->call);
    }
}
