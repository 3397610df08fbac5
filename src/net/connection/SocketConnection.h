#pragma once

#include "engine/core/Component.h"

class Network;
class TcpSocket;

enum class ConnectionStatus { Off, Connecting, Connected, Disconnecting, Disconnected };

/// One long-lived connection to a server. It signs in when it connects, keeps itself alive and notices a server that
/// has stopped answering. It knows nothing of message boundaries. Send through Network unless you need this very one.
class SocketConnection : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr quint16 kPort = 3000;
    /// An average reply time above this many seconds marks a slow link.
    static constexpr float kSlowPingSeconds = 2;

    LINK(Network, network);
    /// "Master" or "Game".
    SETTING(QString, socketName);

    ConnectionStatus status = ConnectionStatus::Off;
    QString serverAddress;
    /// The step last entered, for diagnosis.
    SETTING(QString, currentState);
    /// The text whose answer is awaited. Never the sign-in record, which holds the token.
    QString lastSend;
    QString lostConnectionState = "connected";
    /// Also drop the socket when a graceful disconnect completes.
    bool useSocketClose = false;
    /// The mean of the last reply times, in seconds.
    float averagePing = 0;

    /// The host name in a server's address, without scheme, port or path.
    static QString HostOf(const QString& address);

    bool IsMaster() const { return socketName == "Master"; }
    bool IsSlow() const { return averagePing > kSlowPingSeconds; }
    /// Connected, and not dialling anew.
    bool IsOpen() const;

    void TryToConnect();
    void TryToConnect(const QString& address);
    /// Drops the text unless connected; nothing is kept for later. Says whether it went out.
    Q_INVOKABLE bool TryToSend(const QString& text);
    Q_INVOKABLE void TryToDisconnect();
    Q_INVOKABLE void TryToClose();
    /// Closes the socket without a word to anyone.
    void DropSocket();

    void ReceivedPing();
    /// For a request that nothing will answer.
    void StopAwaitingAnswer() { sent = false; }
    void OnLoggedInToServer() { currentState = "OnLoggedInToServer"; }

private:
    static constexpr float kKeepAliveSeconds = 5;

    void OnFrame() override;
    void OnDestroyed() override { DropSocket(); }

    void OnConnected();
    void OnReceivedMessage(const QString& text);
    void OnDisconnected();
    void OnFailed(int code, const QString& message);

    bool CanSend();
    void AwaitAnswer(const QString& to);
    void AddPing(float seconds);
    void DeclareLost();
    void ReportLoggedOut();
    /// What was sent on this connection before will not be answered.
    void ForgetAwaitedAnswers();

    Ref<TcpSocket> socket;
    /// Between a connect's start and its end, while `status` still describes the socket before.
    bool dialling = false;
    /// An answer is awaited.
    bool sent = false;
    float aliveTimer = kKeepAliveSeconds;
    float receiveTimer = 0;
    List<float> pingList;
};
