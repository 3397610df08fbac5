// A five-seat match against the stand-in, played by pointer. The budgets: 2 ms of logic at the 99th percentile, and
// 16.7 ms for a drawn frame at the 95th. Drawing needs a display: xvfb-run -s '-screen 0 1280x720x24' tessaran-bench

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickWindow>

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "journeys/MatchJourney.h"

namespace {

constexpr int kSeats = 5;

/// The lengths of many frames.
class Timings {
public:
    void Begin() { timer_.start(); }
    void End() { milliseconds_.push_back(timer_.nsecsElapsed() / 1e6); }
    int Count() const { return milliseconds_.size(); }

    void Report(benchmark::State& state) {
        std::ranges::sort(milliseconds_);
        state.counters["frames"] = Count();
        for (const int percentile : {50, 95, 99, 100}) {
            state.counters["p" + std::to_string(percentile) + "_ms"] = milliseconds_[(Count() - 1) * percentile / 100];
        }
    }

private:
    QElapsedTimer timer_;
    List<double> milliseconds_;
};

class TimedMatch : public MatchJourney {
public:
    /// The whole match: messages, hooks, routines, animations and layout, without the stand-in's share.
    Timings TimeLogic() {
        frameSeconds = FrameLoop::kFrameSeconds;
        SitDown();
        beforeFrame_ = [this] { timings_.Begin(); };
        afterFrame_ = [this] { timings_.End(); };
        PlayToTheEnd();
        return timings_;
    }

    /// One round, with every frame drawn in full.
    Timings TimeDrawing() {
        realWindow = true;
        SitDown();
        QQuickWindow* window = Screen::Window();
        Resize({1280, 720});
        window->show();
        QObject listening;
        QObject::connect(window, &QQuickWindow::afterAnimating, &listening, [this] { timings_.Begin(); });
        QObject::connect(window, &QQuickWindow::frameSwapped, &listening, [this] { timings_.End(); });
        beforeFrame_ = [this, window] {
            window->update();
            for (const int drawn = timings_.Count(); timings_.Count() == drawn;) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
        };
        PlayUntil([this] { return Match().View().turnNumber > kSeats; });
        return timings_;
    }

private:
    void TestBody() override {}

    void SitDown() {
        platform.debugBuild = false;
        SetUp();
        SignIn();
        Deal(kSeats);
    }

    void BeforeFrame() override {
        MatchJourney::BeforeFrame();
        if (beforeFrame_) beforeFrame_();
    }

    void AfterFrame() override {
        if (afterFrame_) afterFrame_();
    }

    Timings timings_;
    std::function<void()> beforeFrame_, afterFrame_;
};

void FiveSeatLogic(benchmark::State& state) {
    for (auto _ : state) TimedMatch().TimeLogic().Report(state);
}
BENCHMARK(FiveSeatLogic)->Iterations(1)->Unit(benchmark::kSecond);

void FiveSeatDrawing(benchmark::State& state) {
    if (!qEnvironmentVariableIsSet("DISPLAY")) return state.SkipWithError("There is no display to draw on");
    for (auto _ : state) TimedMatch().TimeDrawing().Report(state);
}
BENCHMARK(FiveSeatDrawing)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
