/*
 * Signs another account in over two plain sockets, one to the master and one to the game server,
 * and files what either hears by message id.
 */
#include "journeys/OtherPlayer.h"

#include <QNetworkProxy>

#include "engine/core/Errors.h"

using namespace standin::wire;

OtherPlayer::OtherPlayer(standin::Server& server, standin::Account& account) {
    const QByteArray login =
        Encode(Object({{"login", true}, {"username", account.Name()}, {"token", account.IssueToken()}}));
    for (Line* line : {&master_, &game_}) {
        QObject::connect(&line->socket, &QTcpSocket::readyRead, [this, line] {
            // A read can end inside a message or hold several. Each line has its own splitter, so
            // halves from the two connections are not joined.
            for (const QByteArray& text : line->splitter.Feed(line->socket.readAll())) {
                const boost::json::object message = Parse(text).as_object();
                heard_[Text(message, "messageId")] = message;
            }
        });
        line->socket.setProxy(QNetworkProxy::NoProxy);
        line->socket.connectToHost(line == &master_ ? server.options.masterAddress : server.options.gameAddress, 3000);
        // This blocks until the connection stands. The answer to the login written below arrives
        // only once events are processed.
        if (!line->socket.waitForConnected()) throw StepError("The stand-in does not answer");
        line->socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        line->socket.write(login);
        line->socket.flush();
    }
}

void OtherPlayer::Send(standin::Link link, const QString& text) {
    QTcpSocket& socket = (link == standin::Link::Master ? master_ : game_).socket;
    socket.write(text.toUtf8());
    socket.flush();
}

boost::json::object OtherPlayer::Last(const QString& messageId) {
    // An id not heard yet gets an empty entry here, which is what the caller receives.
    return heard_[messageId];
}
