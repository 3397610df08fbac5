// An empty Qt Quick window, which the client's start and memory are measured against. It prints "shown" once its
// first frame is on screen, and stays open until its standard input ends.

#include <unistd.h>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1280; height: 720; color: \"black\"; visible: true }");
    if (engine.rootObjects().isEmpty()) return 1;

    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            std::puts("shown");
            std::fflush(stdout);
        },
        Qt::SingleShotConnection);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char bytes[256];
        if (read(STDIN_FILENO, bytes, sizeof bytes) <= 0) QCoreApplication::quit();
    });
    return application.exec();
}
