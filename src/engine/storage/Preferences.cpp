/*
 * Keeps the preferences as one JSON object in memory and answers reads from it; the file itself is
 * read only in Open. A change marks the object unsaved and starts one timer. Save then writes the
 * whole object when the timer fires, at exit, or before another file is opened. Open comes first,
 * since it sets the path that Save writes to.
 */
#include "engine/storage/Preferences.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include "engine/storage/Files.h"

namespace {

/// A dragged slider changes its value every frame; the file is written once for the lot.
constexpr int kSaveDelayMs = 250;

QString filePath;
QJsonObject values;
bool unsaved = false;

void ScheduleSave() {
    // While the flag is set, further changes join the pending write: changes at 0, 100 and 200 ms
    // give one write at about 250 ms. Without an application no timer can run, and the change
    // waits for a call of Save.
    if (std::exchange(unsaved, true) || !qApp) return;
    QTimer::singleShot(kSaveDelayMs, qApp, Preferences::Save);
}

void Store(const QString& key, const QJsonValue& value) {
    // A missing key reads as Undefined, which equals no number or string, so a first value is
    // stored even if it is 0 or empty.
    if (values.value(key) == value) return;
    values.insert(key, value);
    ScheduleSave();
}

}  // namespace

void Preferences::Open(const QString& path) {
    [[maybe_unused]] static const bool savesAtExit = (qAddPostRoutine(Save), true);
    Save();
    filePath = path;
    values = {};
    const auto content = ReadWholeFile(path);
    if (!content) return;
    const QJsonDocument document = QJsonDocument::fromJson(*content);
    if (!document.isObject()) {
        // The next save would replace what could not be read; a copy keeps it for whoever can mend it.
        const QString copy = path + ".damaged";
        WriteFileAtomically(copy, *content);
        qWarning().noquote() << "The preference file is damaged; using defaults and keeping it as" << copy;
    }
    values = document.object();
}

int Preferences::GetInt(const QString& key, int fallback) {
    return values.value(key).toInt(fallback);
}

float Preferences::GetFloat(const QString& key, float fallback) {
    return float(values.value(key).toDouble(fallback));
}

QString Preferences::GetString(const QString& key, const QString& fallback) {
    return values.value(key).toString(fallback);
}

void Preferences::SetInt(const QString& key, int value) {
    Store(key, value);
}

void Preferences::SetFloat(const QString& key, float value) {
    Store(key, double(value));
}

void Preferences::SetString(const QString& key, const QString& value) {
    Store(key, value);
}

bool Preferences::Has(const QString& key) {
    return values.contains(key);
}

void Preferences::Delete(const QString& key) {
    values.remove(key);
    ScheduleSave();
}

void Preferences::DeleteAll() {
    values = {};
    ScheduleSave();
}

void Preferences::Save() {
    if (!std::exchange(unsaved, false) || filePath.isEmpty()) return;
    WriteFileAtomically(filePath, QJsonDocument(values).toJson());
}
