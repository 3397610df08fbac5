#pragma once

#include <QJsonObject>

#include "devtools/console/Driver.h"

/// The debug console: one command a line, each answered by one line of JSON.
class Console {
public:
    explicit Console(Driver& driver) : driver_(driver) {}

    /// Serves standard input until "quit" or its end, in real time.
    static void Serve();

    QByteArray Answer(const QString& line);
    bool WasToldToQuit() const { return quit_; }

private:
    QJsonObject Run(const QString& command, const QStringList& words);

    Driver& driver_;
    bool quit_ = false;
};
