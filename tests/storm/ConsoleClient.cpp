/*
 * Starts a program with its console switched on and exchanges lines with it over standard input
 * and output. Ask and Quit each turn a local event loop until the awaited event, the end of the
 * process or the time limit stops it, then look at the process again to see which it was.
 */
#include "storm/ConsoleClient.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QTimer>

ConsoleClient::ConsoleClient(const QString& program, const QStringList& arguments, const QString& logFile) {
    process_.setStandardErrorFile(logFile);
    process_.start(program, QStringList{"--console"} + arguments);
}

ConsoleClient::~ConsoleClient() {
    if (!Running()) return;
    process_.kill();
    process_.waitForFinished();
}

QJsonObject ConsoleClient::Ask(const QString& command, int limitMs) {
    if (!Running()) return {{"ok", false}, {"error", "the client has ended"}};
    process_.write(command.toUtf8() + '\n');
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, &loop, [&] {
        // Output can arrive in parts, so the wait goes on until a whole line is there.
        if (process_.canReadLine()) loop.quit();
    });
    QObject::connect(&process_, &QProcess::finished, &loop, &QEventLoop::quit);
    limit.start(limitMs);
    // A line already buffered need not raise the signal again, so the loop is entered only without
    // one.
    if (!process_.canReadLine()) loop.exec();
    if (!process_.canReadLine()) {
        return {{"ok", false}, {"error", Running() ? "no answer to " + command : "the client has ended"}};
    }
    return QJsonDocument::fromJson(process_.readLine()).object();
}

int ConsoleClient::Quit(int limitMs) {
    if (Running()) process_.write("quit\n");
    QEventLoop loop;
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    QObject::connect(&process_, &QProcess::finished, &loop, &QEventLoop::quit);
    if (Running()) loop.exec();
    if (Running()) return -1;
    return process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

void ConsoleClient::Pause(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QString Quoted(const QString& word) {
    // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
    return '\'' + QString(word).replace('\'', "'\\''") + '\'';
}
