#pragma once

#include <QString>

/// A failure of one of the two connections, as queued for the hub's next frame.
struct SocketErrorData {
    QString socketName;
    /// The step that failed.
    QString function;
    int errorCode = 0;
    QString message;
};
