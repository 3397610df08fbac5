#pragma once

#include <QHostAddress>
#include <QObject>
#include <QStringDecoder>

class QTcpSocket;

/// Socket failures by their customary numbers, which mean the same on every platform.
enum class SocketError {
    Unknown = -1,
    NetworkDown = 10050,
    ConnectionAborted = 10053,
    ConnectionReset = 10054,
    TimedOut = 10060,
    ConnectionRefused = 10061,
    HostNotFound = 11001,
};

/// One TCP connection that carries UTF-8 text. Nothing blocks, and every signal comes on the main thread.
/// It connects once; make a new one for the next connection.
class TcpSocket : public QObject {
    Q_OBJECT
public:
    explicit TcpSocket(QObject* parent = nullptr);
    ~TcpSocket() override;

    /// Of the addresses of a host, the last IPv4 one, or else the last one.
    static QHostAddress ChooseAddress(const QList<QHostAddress>& addresses);

    void Connect(const QString& host, quint16 port);
    bool IsConnected() const;
    void Send(const QString& text);
    /// Sends what is still pending, then closes and signals Disconnected, never before this call has returned.
    void Disconnect();
    /// Closes at once; no signal follows.
    void Close();

signals:
    void Connected();
    /// Everything that was waiting. A character cut by the end of a read comes with the next text.
    void Received(const QString& text);
    void Disconnected();
    /// Also signalled when the peer closes the connection.
    void Failed(int code, const QString& message);

private:
    void ReportError();

    QTcpSocket* socket_;
    QStringDecoder decoder_{QStringDecoder::Utf8};
    bool closing_ = false;
};
