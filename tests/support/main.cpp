/*
 * Runs the test suite inside a Qt GUI application. The environment is set first because Qt picks
 * its platform plugin while the application object is built, and the QML engine is closed while
 * that object is still alive.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "engine/core/Templates.h"

int main(int argc, char** argv) {
    const QTemporaryDir runtimeDir;
    if (!qEnvironmentVariableIsSet("TESSARAN_SHOTS")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Compiled QML is kept beside the program rather than in the user's folders.
    qputenv("XDG_CACHE_HOME", QFileInfo(QFileInfo(argv[0]).dir(), "../cache").absoluteFilePath().toLocal8Bit());
    qputenv("ALSOFT_DRIVERS", "null");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    QGuiApplication application(argc, argv);
    const int status = RUN_ALL_TESTS();
    CloseQmlEngine();
    return status;
}
