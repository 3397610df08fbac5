// Matches against the stand-in, played by pointer. bench/run prints their figures beside the budgets: 2 ms of logic at
// the 99th percentile, 16.7 ms for a drawn frame at 1280 × 720 at the 95th, half a second to load the match scene, and
// memory that stays level from one match to the next. Drawing needs a display.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "journeys/MatchJourney.h"
#include "standin/match/MatchSetup.h"

namespace {

constexpr int kSeats = 5;

/// A line of /proc/self/status, such as VmHWM, in megabytes.
double StatusMegabytes(const QByteArray& field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':')) return line.mid(field.size() + 1).trimmed().split(' ')[0].toDouble() / 1024;
    }
    return 0;
}

/// The lengths of many frames.
class Timings {
public:
    void Begin() { timer_.start(); }
    void End() { Add(timer_.nsecsElapsed() / 1e6); }
    void Add(double milliseconds) { milliseconds_.push_back(milliseconds); }
    int Count() const { return milliseconds_.size(); }

    void Report(benchmark::State& state, const std::string& prefix = "") {
        if (milliseconds_.empty()) return state.SkipWithError("Nothing was timed");
        std::ranges::sort(milliseconds_);
        state.counters[prefix + "frames"] = Count();
        for (const int percentile : {50, 95, 99, 100}) {
            state.counters[prefix + "p" + std::to_string(percentile) + "_ms"] =
                milliseconds_[(Count() - 1) * percentile / 100];
        }
    }

private:
    QElapsedTimer timer_;
    List<double> milliseconds_;
};

class TimedMatch : public MatchJourney {
public:
    /// The whole match: messages, hooks, routines, animations and layout, without the stand-in's share; and the
    /// memory at the peak, the stand-in's included.
    Timings TimeLogic(benchmark::State& state) {
        frameSeconds = FrameLoop::kFrameSeconds;
        SitDown();
        beforeFrame_ = [this] { timings_.Begin(); };
        afterFrame_ = [this] { timings_.End(); };
        PlayToTheEnd();
        state.counters["peak_mb"] = StatusMegabytes("VmHWM");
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

    /// The resident memory after two matches and after twenty, all alike and lost quickly, back in the menus. Also
    /// how long the match scene takes to load: the frame that loads it and starts the match, and the one after.
    void RepeatMatches(benchmark::State& state) {
        platform.debugBuild = false;
        SetUp();
        SignIn();
        rig = [](standin::MatchSetup& setup) {
            setup.scheme = 6;
            setup.rig.stacked = true;
            setup.customDecks.villainDeck =
                QStringList{"Bog Ogre", "Villager", "Master Strike"} + QStringList(8, "Scheme Twist");
        };
        QObject listening;
        int loadFrames = 0;
        Scenes::onActiveChanged.AddListener(&listening, [&](const QString& scene) {
            if (scene == "Game") loadFrames = 2;
        });
        Timings loads;
        double loadMilliseconds = 0;
        QElapsedTimer frame;
        beforeFrame_ = [&] { frame.start(); };
        afterFrame_ = [&] {
            if (loadFrames == 0) return;
            loadMilliseconds += frame.nsecsElapsed() / 1e6;
            if (--loadFrames == 0) loads.Add(std::exchange(loadMilliseconds, 0));
        };

        Click("ButtonManager_MainMenu.playButton");
        for (int match = 1; match <= 20; ++match) {
            Click("Mode_Training");
            Click("Button_QuickStart");
            PlayToTheEnd();
            if (WaitUntil([&] { return driver.CanClick("Button_RateLater"); }, 3)) Click("Button_RateLater");
            LeaveResults();
            Wait(2);
            // The harness keeps every line of the log, which the client itself only writes out.
            logLines.clear();
            if (match == 2) state.counters["after_2_mb"] = StatusMegabytes("VmRSS");
        }
        state.counters["after_20_mb"] = StatusMegabytes("VmRSS");
        loads.Report(state, "load_");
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
    for (auto _ : state) TimedMatch().TimeLogic(state).Report(state);
}
BENCHMARK(FiveSeatLogic)->Iterations(1)->Unit(benchmark::kSecond);

void FiveSeatDrawing(benchmark::State& state) {
    if (!qEnvironmentVariableIsSet("DISPLAY")) return state.SkipWithError("There is no display to draw on");
    for (auto _ : state) TimedMatch().TimeDrawing().Report(state);
}
BENCHMARK(FiveSeatDrawing)->Iterations(1)->Unit(benchmark::kSecond);

void RepeatedMatches(benchmark::State& state) {
    for (auto _ : state) TimedMatch().RepeatMatches(state);
}
BENCHMARK(RepeatedMatches)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
