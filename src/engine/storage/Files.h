#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

/// The file's content, or nothing when it cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& path);

/// Replaces the file in one step, so that a crash leaves the old content or the new, never a mixture.
/// Only the owner may read the result. Missing folders are made; a failure is logged.
bool WriteFileAtomically(const QString& path, const QByteArray& content);
