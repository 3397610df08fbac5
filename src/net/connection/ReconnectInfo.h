#pragma once

#include "engine/storage/Preferences.h"

/// What is remembered between runs to find the way back into a match.
class ReconnectInfo {
public:
    bool PrivateMatch() const { return Preferences::GetInt("StartedPrivateMatch") != 0; }
    void SetPrivateMatch(bool started) { Preferences::SetInt("StartedPrivateMatch", started); }

    QString GameServer() const { return Preferences::GetString("GameServer"); }
    void SetGameServer(const QString& address) { Preferences::SetString("GameServer", address); }

    void Clear() {
        SetGameServer({});
        SetPrivateMatch(false);
    }
};
