/*
 * Plays a queue of timed steps, one after another. The AddObject overloads and AddSpacer append
 * steps; OnFrame copies the front one to currentState, lets Act carry it out on each frame until
 * its time is up, then removes it. A step may call Clear on the sequence that is running it, which
 * is why inStep_ is checked again after Act.
 */
#include "foundation/states/StateSequence.h"

#include "foundation/states/States.h"

SequenceObject& StateSequence::NewStep(float timer) {
    SequenceObject& step = sequenceObjects.emplace_back();
    step.timer = timer;
    return step;
}

void StateSequence::AddObject(const QString& state, const Ref<States>& states, openType type, float timer) {
    SequenceObject& step = NewStep(timer);
    step.stateName = state;
    step.states = states;
    step.openType = type;
}

void StateSequence::AddObject(const Ref<SceneObject>& obj, bool activeState, float timer) {
    SequenceObject& step = NewStep(timer);
    step.obj = obj;
    step.activeState = activeState;
}

void StateSequence::AddObject(std::function<void()> action, float timer) {
    NewStep(timer).callback = std::move(action);
}

void StateSequence::AddObject(std::function<void(const QString&)> action, const QString& stringParam, float timer) {
    SequenceObject& step = NewStep(timer);
    step.callbackString = std::move(action);
    step.callbackParameterString = stringParam;
}

void StateSequence::AddObject(std::function<void(int)> action, int intParam, float timer) {
    SequenceObject& step = NewStep(timer);
    step.callbackInt = std::move(action);
    step.callbackParameterInt = intParam;
}

void StateSequence::AddSpacer(const QString& name, float timeAmount) {
    // With no callback, object or machine set, Act finds nothing to do and the step only lets time
    // pass.
    NewStep(timeAmount).stateName = name;
}

void StateSequence::Clear() {
    sequenceObjects.clear();
    sequenceTimer = 0;
    currentState.MakeNull();
    inStep_ = false;
}

void StateSequence::OnFrame() {
    if (sequenceObjects.empty()) return;
    if (!std::exchange(inStep_, true)) {
        currentState = sequenceObjects.front();
        sequenceTimer = 0;
    }
    Act();
    if (!inStep_) return;  // The step has cleared the queue.

    // With a timer of 0.5 and frames of 0.2, the step ends on its third frame, at 0.6. The extra
    // 0.1 is dropped, as the next step starts from 0 on the following frame. A timer of 0 still
    // gives one frame.
    sequenceTimer += Clock::FrameTime();
    if (sequenceTimer < currentState.timer) return;
    sequenceObjects.RemoveAt(0);
    currentState.MakeNull();
    inStep_ = false;
}

void StateSequence::Act() {
    // A copy, because what the step sets off may clear the sequence.
    const SequenceObject step = currentState;
    if (step.HasCallback()) {
        // Act runs on every frame of the step, so this mark keeps the callback to one call. It is
        // set on currentState because the local copy is gone by the next frame.
        if (std::exchange(currentState.callbackInvoked, true)) return;
        if (step.callback) return step.callback();
        if (step.callbackString) return step.callbackString(step.callbackParameterString);
        return step.callbackInt(step.callbackParameterInt);
    }
    // Applied again on each frame, so the object is held in this state until the step ends.
    if (step.obj) return step.obj->SetActive(step.activeState);
    // Skipping a state that is already on avoids reopening it every frame, yet brings it back if
    // other code closes it during the step.
    if (!step.states || step.states->IsStateOn(step.stateName)) return;
    switch (step.openType) {
        case openType::only: return step.states->OpenState(step.stateName);
        case openType::additive: return step.states->AddOpenState(step.stateName);
        case openType::additiveSibling: return step.states->AddOpenStateChangeSibling(step.stateName);
    }
}
