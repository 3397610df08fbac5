#pragma once

#include <QTcpSocket>

#include "standin/Server.h"
#include "standin/wire/Json.h"

/// A second player at the stand-in, who has two sockets but no screen.
class OtherPlayer {
public:
    /// Begins to sign in. The test's frames carry it on.
    OtherPlayer(standin::Server& server, standin::Account& account);

    void Send(standin::Link link, const QString& text);
    /// The last message of that id on either connection; empty while there has been none.
    boost::json::object Last(const QString& messageId);

private:
    struct Line {
        QTcpSocket socket;
        standin::wire::ObjectSplitter splitter;
    };

    std::map<QString, boost::json::object> heard_;
    Line master_, game_;
};
