/*
 * Starts the client, runs its event loop and shuts it down. The command line is read first, under
 * a short-lived application object, and a bad option ends the process before any window exists.
 * The options then settle the cache directory, the platform and the window's size, and the first
 * stage of the menu scene is loaded before the event loop takes over. After the loop ends, the
 * scenes go before the QML engine, and the preferences are saved last.
 */
#include "app/Client.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "devtools/console/Console.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/network/Http.h"
#include "engine/platform/Allocator.h"
#include "engine/platform/Logging.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"

extern const char* const kVersion;

namespace {

constexpr QSize kDefaultSize{1600, 900};
// The refusal of --size spells these numbers out, so the two change together.
constexpr QSize kSmallestSize{320, 240};

struct Options {
    PlatformOptions platform;
    // Left invalid, as a default QSize is, when --size is absent; OpenWindow then picks one.
    QSize size;
    bool console = false;
};

[[noreturn]] void Refuse(const QString& why) {
    std::fprintf(stderr, "%s\n", qPrintable(why));
    std::exit(2);
}

/// Has an application object of its own, so that --help and --version need no display.
Options ReadOptions(int argc, char** argv, BuildKind build) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Tessaran, a co-operative deck-building card game.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"server", "The master server's base address.", "URL"});
    parser.addOption({"data-dir", "Keep preferences, the token and caches only there.", "DIR"});
    parser.addOption({"size", "The window's size, such as 1280x720.", "WxH"});
    if (build == BuildKind::Debug) parser.addOption({"console", "Take commands from standard input."});
    parser.process(application);

    Options options;
    options.platform.debugBuild = build == BuildKind::Debug;
    options.platform.server = parser.value("server");
    options.platform.dataDir = parser.value("data-dir");
    // Tests the build first, as the parser knows no such option in a release build.
    options.console = build == BuildKind::Debug && parser.isSet("console");
    if (!parser.positionalArguments().isEmpty()) Refuse("Unexpected argument: " + parser.positionalArguments()[0]);
    if (parser.isSet("server") && !IsWebAddress(parser.value("server")))
        Refuse("--server takes an http or https address.");
    if (parser.isSet("size")) {
        const QString size = parser.value("size");
        // Text that is no number reads as 0, so "1280" gives 1280 by 0 and is refused below. So is
        // 300x400, since expanding it to the minimum gives 320x400.
        options.size = QSize(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt());
        if (options.size.expandedTo(kSmallestSize) != options.size) Refuse("--size takes WxH, at least 320x240.");
    }
    return options;
}

void OpenWindow(QQuickWindow& window, QSize size) {
    window.setTitle("Tessaran");
    window.setColor(Qt::black);
    window.setMinimumSize(kSmallestSize);
    const QSize room = window.screen()->availableSize();
    // With 1280x800 available the default shrinks to 1280x720, keeping its shape; with more room
    // than 1600x900 it stays as it is. A size from the options is used unscaled.
    window.resize(size.isValid() ? size : kDefaultSize.scaled(kDefaultSize.boundedTo(room), Qt::KeepAspectRatio));
    Screen::Open(&window);
    Input::Watch(&window);
}

}  // namespace

int RunClient(int argc, char** argv, BuildKind build) {
    SetUpAllocator();
    QCoreApplication::setApplicationName("Tessaran");
    QCoreApplication::setApplicationVersion(kVersion);
    const Options options = ReadOptions(argc, argv, build);
    // Set before the QGuiApplication exists, so that whatever looks up the cache directory
    // afterwards finds this one.
    if (!options.platform.dataDir.isEmpty()) {
        const QString caches = QDir(options.platform.dataDir).absoluteFilePath("cache");
        QDir().mkpath(caches);
        qputenv("XDG_CACHE_HOME", caches.toLocal8Bit());
    }

    QGuiApplication application(argc, argv);
    InstallLogHandler();
    Platform::Configure(options.platform);
    // The first scene compiles while the window and its graphics are set up.
    PrepareTemplate("Scenes/Menu");
    QQuickWindow window;
    OpenWindow(window, options.size);
    // Shown first, so that the start screens' pictures are read side by side while the screens are built; the window
    // draws once the event loop runs. The rest of the scene follows once the first screen has been shown.
    window.show();
    if (!Guard("start-up", [] { Scenes::LoadStaged("Menu"); })) return 1;
    window.requestActivate();
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, &window,
                     [](Qt::ApplicationState state) { FrameLoop::NotifyFocus(state == Qt::ApplicationActive); });
    FrameLoop::RunInRealTime();
    // A timer of zero waits for the event loop, so commands are first served once exec runs.
    if (options.console) QTimer::singleShot(0, Console::Serve);
    const int status = application.exec();

    FrameLoop::NotifyQuit();
    Scenes::UnloadAll();
    CloseQmlEngine();
    Preferences::Save();
    return status;
}
