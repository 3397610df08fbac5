#pragma once

// The components through which screens reach the connection's health.

#include "engine/core/Component.h"

/// Runs the internet check for a control, and tells the scene how it went.
class CheckConnection : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    EVENT(VoidEvent, onSuccess);
    EVENT(VoidEvent, onFail);

    Q_INVOKABLE void Check();
};

/// The "Force Refresh" button of a match: asks, then reconnects, upon which the server sends the match anew.
class ForceReconnect : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void Reconnect();
    static void Refresh();
    static void Close();
};

/// The watchdog of the loading screen: armed while its object is shown, it ends an endless wait with the hard reset.
class Loading : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    Q_INVOKABLE void _SetLoadingState(bool armed);

private:
    void OnEnabled() override { _SetLoadingState(true); }
    void OnDisabled() override { _SetLoadingState(false); }
    void OnFrame() override;

    bool loading = false;
    float timer = 0;
};
