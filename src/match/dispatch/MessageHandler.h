#pragma once

#include "engine/core/Component.h"

class ProcessPackets;

/// The one way in for every message of both servers, and for stored messages that are to behave like them.
/// It sends each where the routing table (Routes.h) says.
///
/// The effects of a combined play arrive before the play itself. In reorder mode they are held until the play has
/// been shown, and then follow in the order in which they came. A play that does not come within a few seconds is not
/// waited for any longer: the server sends it with its effects, and nothing that is held can be the player's to answer.
class MessageHandler : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<MessageHandler> Reference;

    LINK(ProcessPackets, processPackets);
    LINK(ProcessPackets, processPacketsGame);

    /// The server has ordered a log-out, so closing sockets are no reason to reconnect.
    bool forceLogout = false;
    /// The server is restarting; whatever else arrives is dropped.
    bool serverRefreshed = false;
    bool reOrderMessages = false;
    bool executingReordedMessages = false;
    List<QString> reOrderedMessages;
    /// The last ids, oldest first.
    SETTINGS(QString, messageIdHistory);

    /// Every message before it is dispatched, pings excepted. It is not masked.
    EVENT(StringEvent, onMessage);
    /// Reorder mode begins or ends, as a line for a traffic log.
    EVENT(StringEvent, onReorderNote);

    /// Any piece of the master connection's stream.
    void ProcessMessage(const QString& text);
    /// Any piece of the game connection's stream.
    void ProcessMessageGame(const QString& text);
    /// One whole message. A handler's error is the caller's to catch.
    Q_INVOKABLE void ExecuteMessage(const QString& message);

    void ReorderMessages();
    /// Leaves reorder mode and forgets what was held.
    void StopReordering();

    void RefreshGameState();
    void ExitGame();

private:
    void OnCreated() override { Reference = this; }
    void OnFrame() override;
    void Record(const QString& message);
    void HoldOrRelease(const QString& id, const QString& message);
    void ReplayHeldMessages();

    /// When reorder mode began, on the frame clock.
    double reorderBegan = 0;
};
