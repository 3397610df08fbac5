#include "engine/network/TcpSocket.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QPointer>
#include <QTcpSocket>

#include "engine/core/FrameLoop.h"

namespace {

SocketError CodeOf(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::RemoteHostClosedError: return SocketError::ConnectionReset;
        case QAbstractSocket::ConnectionRefusedError: return SocketError::ConnectionRefused;
        case QAbstractSocket::SocketTimeoutError: return SocketError::TimedOut;
        case QAbstractSocket::NetworkError: return SocketError::NetworkDown;
        default: return SocketError::Unknown;
    }
}

}  // namespace

TcpSocket::TcpSocket(QObject* parent) : QObject(parent), socket_(new QTcpSocket(this)) {
    connect(socket_, &QTcpSocket::connected, this, [this] {
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        emit Connected();
    });
    // What arrives is handled in the next frame, which a resting frame loop would leave for a while.
    connect(socket_, &QTcpSocket::readyRead, this, [this] {
        emit Received(decoder_(socket_->readAll()));
        FrameLoop::RunSoon();
    });
    connect(socket_, &QTcpSocket::errorOccurred, this, &TcpSocket::ReportError);
}

TcpSocket::~TcpSocket() {
    Close();
}

QHostAddress TcpSocket::ChooseAddress(const QList<QHostAddress>& addresses) {
    const auto ipv4 = std::find_if(addresses.rbegin(), addresses.rend(), [](const QHostAddress& address) {
        return address.protocol() == QAbstractSocket::IPv4Protocol;
    });
    return ipv4 != addresses.rend() ? *ipv4 : addresses.value(addresses.size() - 1);
}

void TcpSocket::Connect(const QString& host, quint16 port) {
    // Looking up a literal address would ask the name server for its name.
    if (const QHostAddress literal(host); !literal.isNull()) return socket_->connectToHost(literal, port);
    // The answer goes to the application: Qt keeps its copy of this callback for ever when the socket that asked is
    // gone before the answer comes, as one replaced at once by another is.
    QHostInfo::lookupHost(host, QCoreApplication::instance(), [self = QPointer(this), port](const QHostInfo& found) {
        if (!self || self->closing_) return;
        if (found.addresses().isEmpty()) return emit self->Failed(int(SocketError::HostNotFound), found.errorString());
        self->socket_->connectToHost(ChooseAddress(found.addresses()), port);
    });
}

bool TcpSocket::IsConnected() const {
    return socket_->state() == QAbstractSocket::ConnectedState;
}

void TcpSocket::Send(const QString& text) {
    if (!IsConnected()) return emit Failed(int(SocketError::ConnectionAborted), "The socket is not connected");
    socket_->write(text.toUtf8());
    // Without this a last word before quitting would wait for an event loop that no longer runs.
    socket_->flush();
}

void TcpSocket::Disconnect() {
    closing_ = true;
    connect(socket_, &QTcpSocket::disconnected, this, &TcpSocket::Disconnected, Qt::QueuedConnection);
    socket_->disconnectFromHost();
}

void TcpSocket::Close() {
    closing_ = true;
    blockSignals(true);
    socket_->disconnect(this);
    socket_->abort();
}

void TcpSocket::ReportError() {
    if (!closing_) emit Failed(int(CodeOf(socket_->error())), socket_->errorString());
}
