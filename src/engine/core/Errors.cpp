/*
 * Sends reported errors to the log first and then to the one watcher, if set; setting another
 * replaces it, and an empty one ends the watching.
 */
#include "engine/core/Errors.h"

#include <QDebug>

namespace {
std::function<void(const QString&)> errorWatcher;
}

void ThrowOutOfRange(int index, int size) {
    throw StepError(QString("index %1 is outside a list of %2").arg(index).arg(size));
}

void LogLine(const QString& line) {
    qInfo().noquote() << line;
}

void ReportError(const QString& what) {
    LogLine("ERROR: " + what);
    if (errorWatcher) errorWatcher(what);
}

void WatchErrors(std::function<void(const QString&)> watcher) {
    errorWatcher = std::move(watcher);
}
