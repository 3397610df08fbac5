/*
 * Sends one JSON message to a client and drops a client that leaves more than 16 MiB waiting.
 */
#include "standin/Connection.h"

#include <QTcpSocket>

#include "standin/wire/Json.h"

namespace standin {

void Connection::Send(const boost::json::object& message) {
    constexpr qint64 kUnreadLimit = 16 << 20;
    // Set even if nothing is written, so callers add no empty reply.
    answered = true;
    if (silent || socket->state() != QAbstractSocket::ConnectedState) return;
    socket->write(wire::Encode(message));
    socket->flush();
    if (socket->bytesToWrite() > kUnreadLimit) socket->abort();
}

}  // namespace standin
