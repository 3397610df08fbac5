/*
 * Reads and replaces whole files; a file that cannot be opened gives nothing, while an empty one
 * gives empty bytes.
 */
#include "engine/storage/Files.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QByteArray> ReadWholeFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

bool WriteFileAtomically(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(content);
        // QSaveFile remembers a failed write, so commit() alone tells whether everything arrived.
        if (file.commit()) return true;
    }
    qWarning().noquote() << "Could not write" << path << "-" << file.errorString();
    return false;
}
