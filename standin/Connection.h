#pragma once

#include <boost/json/object.hpp>

#include "standin/wire/ObjectSplitter.h"

class QTcpSocket;

namespace standin {

struct Account;

/// Which of the two servers a client is talking to.
enum class Link { Master, Game };

/// One client's socket to one of the two servers. Topics keep accounts, never connections: those come and go.
struct Connection {
    void Send(const boost::json::object& message);

    Link link;
    QTcpSocket* socket;
    wire::ObjectSplitter splitter;
    Account* account = nullptr;  ///< Set while signed in.
    bool silent = false;         ///< Neither hears nor answers, like a line that died unnoticed.
    bool answered = false;       ///< Something was sent since the current request came in.
};

}  // namespace standin
