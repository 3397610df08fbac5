#pragma once

#include "engine/core/Component.h"
#include "net/connection/SocketErrorData.h"

/// Records one line for each connection problem, and writes them to the log after the next connect.
class QuickReconnectSnapshot : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<QuickReconnectSnapshot> Reference;

    /// The last line recorded.
    SETTING(QString, snapShot);
    SETTINGS(QString, snapShots);
    SETTING(QString, lastProcessedMessage);
    SETTING(int, reconnectCount) = 0;
    SETTING(double, reconnectTime) = 0;

    // These two go into the next line and are then forgotten.
    SocketErrorData socketErrorInfo;
    QString httpError;

    /// QueueSnapShot, if the scene has this component.
    static void Note(const QString& script, const QString& info = {});
    /// `script` names the caller. The info "Master" or "Game" adds that connection's reply time and last send.
    void QueueSnapShot(const QString& script, const QString& info);
    void SendSnapShot();

private:
    void OnCreated() override { Reference = this; }
    Routine WriteOut();

    Routine writing;
};
