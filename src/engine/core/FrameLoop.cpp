#include "engine/core/FrameLoop.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace {

/// A longer pause counts as this much, so that one hitch does not run out every timer.
constexpr float kLongestFrameSeconds = 1.f / 3;
constexpr int kFrameMilliseconds = static_cast<int>(FrameLoop::kFrameSeconds * 1000);
/// A still screen, with nothing drawn and no input for this long, is looked after at the lower rate. Input and what
/// the servers send are seen at once whatever the rate; the rest is the time by which a call or a routine that falls
/// due on a still screen may come late.
constexpr int kRestAfterMilliseconds = 1000;
constexpr int kRestingFrameMilliseconds = 8 * kFrameMilliseconds;

struct PendingCall {
    Ref<QObject> owner;
    std::function<void()> call;
};

class SteppedAnimations : public QAnimationDriver {
public:
    using QAnimationDriver::QAnimationDriver;
    qint64 elapsed() const override { return std::llround((Clock::Time() - startedAt_) * 1000); }

protected:
    void start() override {
        startedAt_ = Clock::Time();
        QAnimationDriver::start();
    }

private:
    double startedAt_ = 0;
};

List<PendingCall> atEndOfFrame, nextFrame;
List<QPointer<QObject>> retiredRoots;
QPointer<SteppedAnimations> steppedAnimations;
float fixedStepsOwed = 0;
QPointer<QTimer> realTime;
QElapsedTimer sinceActivity;

void RunAll(List<PendingCall> calls) {
    for (const PendingCall& pending : calls) {
        if (pending.owner) Guard("frame", pending.call);
    }
}

double SystemUtc() {
    return QDateTime::currentMSecsSinceEpoch() / 1000.0;
}

}  // namespace

double Clock::UtcNow() {
    return steppedEpoch_ > 0 ? steppedEpoch_ + time_ : SystemUtc();
}

void FrameLoop::RunInRealTime() {
    realTime = new QTimer(qApp);
    realTime->setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceLastFrame;
    sinceLastFrame.start();
    sinceActivity.start();
    QObject::connect(realTime, &QTimer::timeout, [sinceLastFrame]() mutable {
        const float seconds = sinceLastFrame.nsecsElapsed() / 1e9;
        sinceLastFrame.restart();
        Step(std::min(seconds, kLongestFrameSeconds));
        if (realTime->interval() == 0) realTime->setInterval(kFrameMilliseconds);
        if (sinceActivity.elapsed() >= kRestAfterMilliseconds) realTime->setInterval(kRestingFrameMilliseconds);
    });
    // A frame drawn means that something moves, or has just changed.
    if (QQuickWindow* window = Screen::Window())
        QObject::connect(window, &QQuickWindow::afterAnimating, realTime, Wake);
    // The first frame's steps run as soon as the event loop does, so that what they show is in the first drawing.
    realTime->start(0);
}

void FrameLoop::Wake() {
    if (!realTime) return;
    sinceActivity.restart();
    if (realTime->interval() != kFrameMilliseconds) realTime->start(kFrameMilliseconds);
}

void FrameLoop::RunSoon() {
    // The timer's next round puts the resting rate back, as nothing has been drawn or touched since.
    if (realTime && realTime->interval() == kRestingFrameMilliseconds) realTime->start(0);
}

void FrameLoop::UseSteppedClock() {
    Clock::steppedEpoch_ = SystemUtc() - Clock::time_;
    if (steppedAnimations) return;
    steppedAnimations = new SteppedAnimations;
    steppedAnimations->install();
    qAddPostRoutine([] { delete steppedAnimations; });
}

bool FrameLoop::IsStepped() {
    return steppedAnimations;
}

void FrameLoop::Step(float seconds) {
    Clock::frameTime_ = seconds;
    Clock::time_ += seconds;
    ++Clock::frame_;

    RunAll(std::exchange(nextFrame, {}));
    Component::RunStep(Component::Start);
    Input::BeginFrame();
    for (fixedStepsOwed += seconds; fixedStepsOwed >= Clock::kFixedStepSeconds;) {
        fixedStepsOwed -= Clock::kFixedStepSeconds;
        Component::RunStep(Component::FixedStep);
    }
    Component::RunStep(Component::Frame);
    Component::RunDelayedCalls();
    Routine::ResumeDue();
    Component::RunStep(Component::Start);
    Component::RunStep(Component::LateFrame);
    FinishFrame();
    onFrameEnd.Invoke();
    if (steppedAnimations && steppedAnimations->isRunning()) steppedAnimations->advance();
}

void FrameLoop::AtEndOfFrame(QObject* owner, std::function<void()> call) {
    atEndOfFrame.push_back({owner, std::move(call)});
}

void FrameLoop::NextFrame(QObject* owner, std::function<void()> call) {
    nextFrame.push_back({owner, std::move(call)});
}

void FrameLoop::FinishFrame() {
    while (!atEndOfFrame.empty()) RunAll(std::exchange(atEndOfFrame, {}));
    for (const auto& root : std::exchange(retiredRoots, {})) delete root;
    AnyRef::retired_.clear();
}

void FrameLoop::Retire(QObject* root, const List<QObject*>& members) {
    retiredRoots.push_back(root);
    for (const QObject* member : members) AnyRef::retired_.insert(member);
}

void FrameLoop::TellEveryComponent(const std::function<void(Component&)>& tell) {
    for (const auto& component : Component::FindEvery<Component>()) {
        if (component && component->IsRunning()) Guard(component->metaObject()->className(), [&] { tell(*component); });
    }
}

void FrameLoop::NotifyFocus(bool hasFocus) {
    TellEveryComponent([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void FrameLoop::NotifyQuit() {
    TellEveryComponent([](Component& component) { component.OnQuit(); });
}
