#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class QHttpServer;
class QTcpServer;

namespace standin {

class Server;

/// The fields of a posted form.
using WebForm = QHash<QString, QString>;

struct WebReply {
    QByteArray body;
    QByteArray type = "text/plain; charset=utf-8";
    int status = 200;
};

/// Everything served over HTTP: the sign-in paths, the asset host, and the pages that the client opens in a browser.
class Website {
public:
    Website(Server& server, std::function<void()> onActivity);
    ~Website();

    QTcpServer& Listener() const { return *listener_; }
    /// Serves what comes in once the listener is open.
    void Start();

private:
    WebReply Get(const QString& path) const;
    WebReply Post(const QString& path, const WebForm& form) const;

    Server& server_;
    std::function<void()> onActivity_;
    std::unique_ptr<QHttpServer> http_;
    QTcpServer* listener_;
};

}  // namespace standin
