#pragma once

#include <QString>

/// Keeps the sign-in token between runs: in the system's keychain, or in an owner-only file where there is none.
class TokenStore {
public:
    /// Loads the stored token. It waits for the keychain, so call it before the frame loop starts.
    static void Open(const QString& fallbackFile, bool useKeychain);

    /// Empty when no token is stored.
    static QString Get();
    /// An empty token forgets the stored one.
    static void Set(const QString& token);
};
