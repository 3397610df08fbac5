#pragma once

#include "campaign/raids/RaidRecords.h"
#include "engine/core/Component.h"

/// The raid as the game server holds it: its requests, and what its two messages leave to remember.
class RaidManager : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<RaidManager> Reference;

    SETTING(int, energyNeeded) = 0;
    SETTING(QString, additionalSetupInfo);
    SETTING(QString, reward);
    SETTING(QString, currentState);
    /// The screen's countdown runs.
    SETTING(bool, updateRaidStatus) = false;
    /// Called once, at the next status.
    List<std::function<void()>> onReceivedRaidStatus;

    Q_INVOKABLE void GetRaidStatus();
    Q_INVOKABLE void GetReward();
    void SetRaidStatus(const RaidStatus& status);
    void SetRaidInfo(const RaidInfoArray& info);
    void InvokeOnReceivedRaidStatus();
    /// Whether the request went out: not while an earlier one awaits its answer.
    bool CreateRaid();
    void StartRaid();

protected:
    void OnCreated() override { Reference = this; }
};
