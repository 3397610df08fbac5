#pragma once

#include <QString>

/// The key-value store for what the client remembers between runs. Not for secrets: see TokenStore.
/// A value of another kind than the one asked for reads as the fallback.
class Preferences {
public:
    /// Saves what is pending, then takes its values from this file. With an empty path nothing is kept on disk.
    static void Open(const QString& path);

    static int GetInt(const QString& key, int fallback = 0);
    static float GetFloat(const QString& key, float fallback = 0);
    static QString GetString(const QString& key, const QString& fallback = {});

    static void SetInt(const QString& key, int value);
    static void SetFloat(const QString& key, float value);
    static void SetString(const QString& key, const QString& value);

    static bool Has(const QString& key);
    static void Delete(const QString& key);
    static void DeleteAll();

    /// Writes pending changes now. Otherwise they are written a moment after a change, and at exit.
    static void Save();
};
