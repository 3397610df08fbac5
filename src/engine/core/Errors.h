#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

/// Abandons the step in progress. The nearest `Guard` reports it and the program goes on.
class StepError : public std::runtime_error {
public:
    explicit StepError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

[[noreturn]] void ThrowOutOfRange(int index, int size);

/// Writes one line to the platform log, in every build.
void LogLine(const QString& line);

/// Logs something that went wrong in the client. Tests fail on every such report that they did not expect.
void ReportError(const QString& what);

/// Sets who else hears of reported errors; pass nothing to stop.
void WatchErrors(std::function<void(const QString&)> watcher);

/// Runs `step`; an error it throws is reported under `where` instead of leaving. Returns whether it completed.
template <class Step>
bool Guard(const char* where, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ReportError(QString::fromUtf8(where) + ": " + QString::fromUtf8(error.what()));
        return false;
    }
}
