/*
 * Runs the fuzz test as a Google Test program on Qt's offscreen platform, and hands the arguments
 * that Google Test leaves over to libFuzzer.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "engine/core/Templates.h"
#include "fuzz/Arguments.h"

int main(int argc, char** argv) {
    const QTemporaryDir runtimeDir;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CACHE_HOME", QFileInfo(QFileInfo(argv[0]).dir(), "../cache").absoluteFilePath().toLocal8Bit());
    qputenv("ALSOFT_DRIVERS", "null");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    // What is left is libFuzzer's.
    fuzz::argc = argc;
    fuzz::argv = argv;
    // Qt sees the program name alone, so it cannot take options meant for libFuzzer.
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    const int status = RUN_ALL_TESTS();
    CloseQmlEngine();
    return status;
}
