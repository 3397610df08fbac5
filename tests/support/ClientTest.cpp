/*
 * Runs a client inside a test and advances it frame by frame. The constructor points the platform
 * hooks, the error watcher and the log handler at the fixture; Start() opens the window and Stop()
 * takes it down, so a test can do both more than once. Waiting, clicking, resizing, loading a
 * scene and touching all go through Step(). Errors gather in OnError(), and TearDown() checks them
 * against the announced ones.
 */
#include "support/ClientTest.h"

#include <QtTest/qtesttouch.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QThread>
#include <iostream>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/network/Http.h"
#include "engine/platform/Logging.h"
#include "engine/storage/Preferences.h"
#include "net/startup/StartTheGame.h"

namespace {

constexpr int kLinesShownOnFailure = 30;
/// Longer than any answer over loopback takes; a request that is still out then is meant to hang.
constexpr int kHttpPatienceMs = 3000;

const QString kShotFolder = qEnvironmentVariable("TESSARAN_SHOTS");

/// What a window does before it draws, for one that is never shown.
void LayOut(QQuickItem& item) {
    if (!item.isVisible()) return;
    // Children go first, so that a positioner arranges items whose own sizes are already settled.
    for (QQuickItem* child : item.childItems()) LayOut(*child);
    if (item.inherits("QQuickBasePositioner") || item.inherits("QQuickLayout")) item.ensurePolished();
}

}  // namespace

ClientTest::ClientTest() : driver([this](float seconds) { Wait(seconds); }), frameSeconds(FrameLoop::kFrameSeconds) {
    platform.debugBuild = true;
    platform.dataDir = dataDir.path();
    platform.openLink = [this](const QString& url) { openedLinks.append(url); };
    platform.quit = [this] { hasQuit = true; };

    FrameLoop::UseSteppedClock();
    WatchErrors([this](const QString& what) { OnError(what); });
    InstallLogHandler([this](QtMsgType type, const QString& line) {
        logLines.append(line);
        if (qEnvironmentVariableIsSet("TESSARAN_LOG")) std::cerr << line << '\n';
        if (type == QtWarningMsg && line.contains(".qml")) OnError(line);
    });
}

ClientTest::~ClientTest() {
    // The handlers are still set here, so an error during shutdown reaches OnError(). They capture
    // `this` and must be gone before the fixture is.
    Stop();
    WatchErrors({});
    InstallLogHandler();
    Preferences::Open({});
}

void ClientTest::TearDown() {
    if (HasFailure() && window_) std::cerr << "On screen: " << ScreenText() << '\n';
    Stop();
    for (const QString& expected : expectedErrors_) {
        EXPECT_FALSE(seenErrors_.filter(expected).isEmpty()) << "no error was reported about: " << expected;
    }
    if (!HasFailure()) return;
    // With 100 lines this starts at 70; with 12 the start of -18 becomes 0 and all are printed.
    for (const QString& line : logLines.mid(std::max<int>(0, logLines.size() - kLinesShownOnFailure))) {
        std::cerr << "log: " << line.left(300) << '\n';
    }
}

void ClientTest::OnError(const QString& what) {
    const bool expected =
        std::ranges::any_of(expectedErrors_, [&](const QString& text) { return what.contains(text); });
    // A repeated message fails the test once, as seenErrors_ holds it from the first time.
    if (!expected && !seenErrors_.contains(what)) ADD_FAILURE() << "reported: " << what;
    seenErrors_.append(what);
}

void ClientTest::Start() {
    Platform::Configure(platform);
    if (!realWindow) renderControl_ = std::make_unique<QQuickRenderControl>();
    window_ = renderControl_ ? std::make_unique<QQuickWindow>(renderControl_.get()) : std::make_unique<QQuickWindow>();
    window_->setColor(Qt::black);
    window_->resize(Screen::kDesignSize);
    Screen::Open(window_.get());
    Input::Watch(window_.get());
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(window_.get(), &focus);
}

void ClientTest::Stop() {
    if (!window_) return;
    FrameLoop::NotifyQuit();
    Scenes::UnloadAll();
    // No event loop runs here to carry out deleteLater(), so pending deletions are done while the
    // window still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Preferences::Save();
    // Goes before the window it serves; the members' own order of destruction would be the
    // reverse.
    renderControl_.reset();
    window_.reset();
}

void ClientTest::Resize(QSize size) {
    window_->resize(size);
    Step();
}

Ref<SceneObject> ClientTest::Show(const QString& qml) {
    QQmlComponent source(&QmlEngine());
    // The imports share the snippet's first line, which keeps line numbers in errors true, and the
    // .qml name lets the log handler recognise its warnings.
    source.setData(("import QtQuick; import Tessaran; " + qml).toUtf8(), QUrl("qrc:/Test.qml"));
    const auto shown = Spawn(&source);
    Step();
    return shown;
}

void ClientTest::LoadScene(const QString& name) {
    Scenes::LoadNow(name);
    // Without a server of its own, a test must not go looking for the built-in one.
    if (StartTheGame::Reference && platform.server.isEmpty()) StartTheGame::Reference->SetEnabled(false);
    Step();
}

void ClientTest::ProcessEvents() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ClientTest::Step() {
    // Requests take real time, so the clock stands still while one is out.
    static QElapsedTimer waiting;
    // The timer restarts only in a step that finds no request out. A hanging request thus uses up
    // its 3000 ms once, and later frames do not wait for it again.
    if (Http::InFlight() == 0 || !waiting.isValid()) waiting.start();
    while (Http::InFlight() > 0 && waiting.elapsed() < kHttpPatienceMs) {
        ProcessEvents();
        QThread::usleep(100);
    }
    // Servers run first, so that what they send can be delivered before the frame starts.
    BeforeFrame();
    ProcessEvents();
    FrameLoop::Step(frameSeconds);
    if (renderControl_) {
        renderControl_->polishItems();
    } else {
        LayOut(*window_->contentItem());
    }
    AfterFrame();
}

void ClientTest::Wait(float seconds) {
    // A wait of 0 still runs one frame.
    const double end = Clock::Time() + seconds;
    do {
        Step();
    } while (Clock::Time() < end);
}

bool ClientTest::WaitUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before the deadline, so one that holds already costs no frame and
    // one met by the last frame still counts.
    for (const double end = Clock::Time() + limitSeconds; !condition(); Step()) {
        if (Clock::Time() >= end) return false;
    }
    return true;
}

bool ClientTest::WaitForText(const QString& text, float limitSeconds) {
    return WaitUntil([&] { return driver.Shows(text); }, limitSeconds);
}

void ClientTest::Click(const QString& target, float limitSeconds) {
    if (!WaitUntil([&] { return driver.CanClick(target); }, limitSeconds)) {
        throw StepError("cannot click \"" + target + '"');
    }
    driver.Click(target);
}

void ClientTest::Fill(const QString& target, const QString& text) {
    Click(target);
    // Cleared by key presses of its own, so that an empty text leaves the field empty.
    driver.Key("Ctrl+A");
    driver.Key("Backspace");
    driver.Type(text);
}

void ClientTest::Finger(QEvent::Type type, QPointF point) {
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    {
        // The touch is sent when `touch` is destroyed, so its block must close before Step().
        auto touch = QTest::touchEvent(window_.get(), touchScreen);
        if (type == QEvent::TouchBegin) touch.press(0, point.toPoint());
        if (type == QEvent::TouchUpdate) touch.move(0, point.toPoint());
        if (type == QEvent::TouchEnd) touch.release(0, point.toPoint());
    }
    Step();
}

void ClientTest::Shot(const QString& name) {
    BeforeShot(name);
    if (kShotFolder.isEmpty()) return;
    EXPECT_TRUE(window_->grabWindow().save(kShotFolder + '/' + name + ".png"));
}

QString ClientTest::ScreenText() const {
    QStringList texts;
    // An item without text is listed by its name in angle brackets.
    for (const ScreenItem& item : driver.Items()) texts.append(item.text.isEmpty() ? '<' + item.name + '>' : item.text);
    return texts.join(" | ");
}
