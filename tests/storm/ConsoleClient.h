#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QString>

/// The real client in a process of its own, driven through its console: one command a line, one JSON answer a line.
/// Waiting for an answer turns the caller's event loop, so that a server in the same process goes on meanwhile.
class ConsoleClient {
public:
    /// Its log, sanitizer reports included, goes to the file.
    ConsoleClient(const QString& program, const QStringList& arguments, const QString& logFile);
    ~ConsoleClient();

    /// The answer, or {"ok": false, "error": ...} when none came within the time or the client has gone.
    QJsonObject Ask(const QString& command, int limitMs = 60'000);
    bool Running() const { return process_.state() != QProcess::NotRunning; }
    /// Asks it to quit and waits. The exit code, or -1 when it did not end by itself.
    int Quit(int limitMs);

    /// Turns the event loop for that long.
    static void Pause(int ms);

private:
    QProcess process_;
};

/// Shell quoting for a console argument.
QString Quoted(const QString& word);
