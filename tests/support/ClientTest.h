#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "devtools/console/Driver.h"
#include "engine/core/Component.h"
#include "engine/platform/Platform.h"
#include "support/Printers.h"

class QQuickRenderControl;

/// A client with a window that draws nothing, a clock that the test steps, and an empty data folder.
/// Any reported error or QML warning fails the test, unless ExpectError announced it.
///
/// With TESSARAN_SHOTS set to a folder and a display at hand, the window is real and Shot() saves pictures there.
/// With TESSARAN_LOG set, log lines are printed as they come; otherwise the last ones are printed on failure.
class ClientTest : public testing::Test {
protected:
    ClientTest();
    ~ClientTest() override;
    void SetUp() override { Start(); }
    void TearDown() override;

    /// Opens the window, with `platform` as it is now.
    void Start();
    /// Ends the program as quitting does; Start() then finds what it stored.
    void Stop();
    void Resize(QSize size);

    /// Shows a piece of QML, to which the imports are added, in the active scene.
    Ref<SceneObject> Show(const QString& qml);
    void LoadScene(const QString& name);
    template <class T>
    static Ref<T> The() {
        return Component::FindAny<T>();
    }

    /// One frame, with its sockets, layouts and animations.
    void Step();
    void Wait(float seconds);
    /// False if the condition has not held within that much frame time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float limitSeconds = 10);
    [[nodiscard]] bool WaitForText(const QString& text, float limitSeconds = 10);
    /// Waits until the target can be clicked, and clicks it; throws if that does not happen.
    void Click(const QString& target, float limitSeconds = 5);
    /// Clicks an input field and replaces its content.
    void Fill(const QString& target, const QString& text);
    /// A finger's press, move or release, in window pixels.
    void Finger(QEvent::Type type, QPointF point);
    void Shot(const QString& name);
    /// Every visible text, for a failure's message.
    QString ScreenText() const;

    /// An error containing this text must be reported before the test ends.
    void ExpectError(const QString& text) { expectedErrors_.append(text); }
    /// Runs before each frame, for a fixture that has servers to run.
    virtual void BeforeFrame() {}
    virtual void AfterFrame() {}
    /// Runs at every Shot(), with or without a display: where a test looks, a fixture can check what is on screen.
    virtual void BeforeShot(const QString& /*name*/) {}

    QTemporaryDir dataDir;
    PlatformOptions platform;
    Driver driver;
    QStringList logLines, openedLinks;
    bool hasQuit = false;
    /// Longer frames make a long journey quicker.
    float frameSeconds;
    /// Start() opens a window that can draw, which needs a display.
    bool realWindow = qEnvironmentVariableIsSet("TESSARAN_SHOTS");

private:
    void OnError(const QString& what);
    void ProcessEvents();

    std::unique_ptr<QQuickRenderControl> renderControl_;
    std::unique_ptr<QQuickWindow> window_;
    QStringList expectedErrors_, seenErrors_;
};
