#pragma once

#include "engine/core/Component.h"
#include "net/connection/MessageFramer.h"

/// Turns what one connection reads into whole messages and has them executed, in the order of the stream.
/// A stream that cannot be understood starts a reconnect.
class ProcessPackets : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    /// Names this stream in diagnostics.
    SETTING(QString, serverName);
    /// The last reads, oldest first.
    List<QString> packetHistory;

    void ProcessFix(const QString& text);
    QString incompleteString() const { return framer.Held(); }
    /// Forgets the beginning of a message whose connection is gone.
    void Reset() { framer.Reset(); }

private:
    void AddToHistory(const QString& text);
    void Dispatch(const QString& message);

    MessageFramer framer;
};
