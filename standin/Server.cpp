/*
 * Runs a master server, a game server and a website that share one set of accounts and one clock.
 * Bytes from a client go through Read, which splits them into requests, to Answer, which handles
 * logs, pings, sign-in and sign-out itself and routes the rest to the topics. Only a signed-in
 * connection, one whose account pointer is set, reaches the router. The `answered` flag tells Read
 * whether an empty object must be sent in place of a reply. No client can connect before Listen
 * has succeeded, and the clock moves only through Tick.
 */
#include "standin/Server.h"

#include <poll.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTcpServer>
#include <QTcpSocket>

#include "standin/web/Website.h"
#include "standin/wire/Json.h"

namespace standin {

using namespace wire;

namespace {

constexpr quint16 kPort = 3000;
constexpr qsizetype kRequestLimit = 4 << 20;

Options WithDefaults(Options options) {
    // Found from the program's own folder, so the working directory does not matter.
    if (options.packDir.isEmpty()) options.packDir = QCoreApplication::applicationDirPath() + "/../resources";
    return options;
}

// Returns an empty string on success, which is what Listen tests between its calls.
QString Open(QTcpServer& listener, const QString& address, quint16 port) {
    const QHostAddress host(address);
    if (host.isNull()) return QString("\"%1\" is not an IP address.").arg(address);
    if (listener.listen(host, port)) return {};
    const bool taken = listener.serverError() == QAbstractSocket::AddressInUseError;
    return QString("Cannot listen on %1:%2: %3")
        .arg(address, QString::number(port),
             taken ? "the port is in use. Is another stand-in running?" : listener.errorString());
}

bool IsReadable(qintptr descriptor) {
    // A timeout of 0 makes this a look without waiting. A closed or broken connection counts as
    // well as data, and a descriptor of -1 is ignored by poll.
    pollfd request{int(descriptor), POLLIN, 0};
    return poll(&request, 1, 0) > 0;
}

bool HasWork(const QTcpServer* listener) {
    // A listener is readable when a client waits to be accepted. Accepted sockets are children of
    // their listener, so the search below finds them.
    return IsReadable(listener->socketDescriptor()) ||
           std::ranges::any_of(listener->findChildren<QTcpSocket*>(), [](const QTcpSocket* socket) {
               return socket->bytesToWrite() > 0 || IsReadable(socket->socketDescriptor());
           });
}

}  // namespace

Server::Server(Options chosen)
    : options(WithDefaults(std::move(chosen))),
      accounts(options.dataDir, options.passwordRounds),
      now_(options.startTime.value_or(QDateTime::currentMSecsSinceEpoch() / 1000.0)),
      random_(options.seed.value_or(std::random_device()())),
      website_(std::make_unique<Website>(*this, [this] { ++activity_; })),
      master_(std::make_unique<QTcpServer>()),
      game_(std::make_unique<QTcpServer>()) {
    // The topics receive the server itself, so they are made in the body, once accounts, clock and
    // website exist. `topics_` keeps them for as long as the router points to them.
    topics_ = MakeTopics(*this);
    for (const auto& topic : topics_) router_.Add(*topic);
    QObject::connect(master_.get(), &QTcpServer::newConnection, [this] { Accept(*master_, Link::Master); });
    QObject::connect(game_.get(), &QTcpServer::newConnection, [this] { Accept(*game_, Link::Game); });
}

Server::~Server() = default;

QString Server::Listen() {
    // Each later step runs only if the ones before it succeeded, and the first error is the one
    // returned.
    QString error = Open(*master_, options.masterAddress, kPort);
    if (error.isEmpty()) error = Open(*game_, options.gameAddress, kPort);
    if (error.isEmpty()) error = Open(website_->Listener(), options.masterAddress, options.httpPort);
    if (error.isEmpty()) website_->Start();
    return error;
}

QString Server::BaseUrl() const {
    // Asks the listener for its port because the option may be 0; the real number is known only
    // after Listen.
    return QString("http://%1:%2").arg(options.masterAddress).arg(website_->Listener().serverPort());
}

void Server::Tick(double seconds) {
    // The clock moves first, so topics that read it during their tick see the new time.
    now_ += seconds;
    Tell(&Topic::Tick, seconds);
}

bool Server::Busy() const {
    return HasWork(master_.get()) || HasWork(game_.get()) || HasWork(&website_->Listener());
}

void Server::Drop(Link link) {
    // The abort reports the loss at once, but the handler that erases the connection is queued.
    // That keeps the list unchanged during this loop.
    for (const auto& connection : connections_)
        if (connection->link == link) connection->socket->abort();
}

void Server::Silence(Link link) {
    // The sockets stay open, and connections accepted later are not affected.
    for (const auto& connection : connections_)
        if (connection->link == link) connection->silent = true;
}

void Server::AnswerHeld() {
    // Taking the whole list first means that no held request is answered twice.
    for (HeldRequest& held : std::exchange(held_, {})) {
        // The client may have left since, so the pointer is only compared here and not followed
        // until a match is found. A connection that has signed out is skipped too.
        const bool present =
            std::ranges::any_of(connections_, [&](const auto& c) { return c.get() == held.connection; });
        if (!present || !held.connection->account) continue;
        Connection& connection = *held.connection;
        // Answer set this when it held the request; it must be cleared for the empty reply below
        // to work.
        connection.answered = false;
        try {
            router_.Dispatch({connection, *connection.account, held.request});
        } catch (const std::exception& error) {
            qWarning("A request failed: %s", error.what());
        }
        if (!connection.answered) connection.Send({});
    }
}

void Server::Send(const Account& account, Link link, const json::object& message) {
    // If the account is not signed in on that link, the message is dropped.
    if (Connection* connection = Find(account, link)) connection->Send(message);
}

// Writes raw bytes past Connection::Send, so silent connections get them too and `answered` stays
// as it was. Returns how many connections were written to.
int Server::Write(Link link, QByteArrayView bytes) {
    int written = 0;
    for (const auto& connection : connections_) {
        if (connection->link != link || connection->socket->state() != QAbstractSocket::ConnectedState) continue;
        connection->socket->write(bytes.data(), bytes.size());
        connection->socket->flush();
        ++written;
    }
    return written;
}

bool Server::IsOnline(const Account& account, Link link) const {
    return Find(account, link) != nullptr;
}

QList<Account*> Server::Online(Link link) const {
    QList<Account*> online;
    for (const auto& connection : connections_)
        if (connection->account && connection->link == link) online.append(connection->account);
    return online;
}

Connection* Server::Find(const Account& account, Link link) const {
    // Accounts are compared by address, so a copy of an account would never be found.
    for (const auto& connection : connections_)
        if (connection->account == &account && connection->link == link) return connection.get();
    return nullptr;
}

void Server::Accept(QTcpServer& listener, Link link) {
    // One signal may stand for several waiting clients, so the loop runs until none is left.
    while (QTcpSocket* socket = listener.nextPendingConnection()) {
        ++activity_;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Each connection lives in its own allocation, so the pointer that the handlers capture
        // stays valid when the list grows.
        Connection* connection = connections_.emplace_back(new Connection{link, socket, {}}).get();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, connection] { Read(*connection); });
        // Queued, because a failed write reports the loss from deep inside whichever topic was sending.
        const auto forget = [this, connection, socket] {
            ++activity_;
            // Comes before the erase, because the topics are told through a connection that must
            // still exist.
            SignOut(*connection);
            std::erase_if(connections_, [&](const auto& other) { return other.get() == connection; });
            // Cuts the socket's signals, not the network link: the read handler would otherwise
            // reach the erased connection. The socket is deleted later because this runs in one of
            // its own handlers.
            socket->disconnect();
            socket->deleteLater();
        };
        QObject::connect(socket, &QTcpSocket::disconnected, socket, forget,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
}

void Server::Read(Connection& connection) {
    ++activity_;
    // One read may complete several requests or none; the splitter holds an unfinished one until
    // more bytes arrive.
    const QList<QByteArray> texts = connection.splitter.Feed(connection.socket->readAll());
    // Measured after splitting, so the 4 MiB limit applies to the unfinished rest and not to
    // complete requests that came together.
    if (connection.splitter.HeldBytes() > kRequestLimit) return connection.socket->abort();
    // Tested only after the read, so a silent connection still empties its socket and discards
    // what came.
    if (connection.silent) return;

    for (const QByteArray& text : texts) {
        const json::value request = Parse(text);
        connection.answered = false;
        try {
            // JSON that is not an object is passed over and gets the empty reply. An exception
            // ends only its own request, and the next text is still handled.
            if (request.is_object()) Answer(connection, request.get_object());
        } catch (const std::exception& error) {
            qWarning("A request failed: %s", error.what());
        }
        // A client that hears nothing for ten seconds after a request takes the connection for lost.
        if (!connection.answered) connection.Send({});
    }
}

void Server::Answer(Connection& connection, const json::object& request) {
    const bool master = connection.link == Link::Master;
    // Called ahead of all handling, so it also sees pings and sign-ins.
    if (options.onRequest) options.onRequest(connection.link, request);

    if (Flag(request, "clientLogs")) {
        // Marks the logs as answered without sending, so not even the empty reply follows.
        connection.answered = true;
    } else if (Flag(request, "pingTest")) {
        connection.Send(Message(master ? "masterPingTest" : "gamePingTest"));
    } else if (Flag(request, "login")) {
        SignIn(connection, request);
    } else if (Flag(request, "logout")) {
        SignOut(connection);
        // Goes out on the connection itself, which still works after the account is detached.
        connection.Send(Message(master ? "successfulLogout" : "successfulLogoutGame"));
    } else if (connection.account && faults.holdAnswers) {
        held_.push_back({&connection, request});
        // Answered later, when the held requests are.
        connection.answered = true;
    } else if (connection.account) {
        router_.Dispatch({connection, *connection.account, request});
    }
}

void Server::SignIn(Connection& connection, const json::object& request) {
    // Nothing is sent here, so Read replies with an empty object: the line looks alive but the
    // sign-in is never confirmed.
    if (faults.stalledSignIn) return;
    // Ends any earlier sign-in on this connection, even if the new one is then refused.
    SignOut(connection);
    if (faults.maintenance)
        return connection.Send(Message("error", {{"error", "Tessaran server is currently under maintenance."}}));

    Account* account = accounts.Find(Text(request, "username"));
    // An unknown name, a wrong token and a running ban all give the same message. The ban is over
    // as soon as the clock reaches its end.
    if (!account || !account->HasToken(Text(request, "token")) || account->bannedUntil > Now())
        return connection.Send(Message("error", {{"error", "Could not connect"}}));

    // Keeps an account to one connection per link. The earlier one is signed out before the new
    // one is attached, so topics hear the leaving before the arrival; its socket stays open.
    if (Connection* earlier = Find(*account, connection.link)) {
        SignOut(*earlier);
        earlier->Send(Message("forceLogout"));
    }
    connection.account = account;
    connection.Send(connection.link == Link::Master
                        ? Message("succesfulLogin", {{"succesfulLogin", true}, {"testSocketClose", false}})
                        : Message("succesfulLoginGame"));
    // Told last, so whatever the topics send to the player follows the confirmation.
    Tell(&Topic::OnSignedIn, *account, connection.link);
}

void Server::SignOut(Connection& connection) {
    // The pointer is cleared before the topics hear of it, so the account no longer counts as
    // online through this connection. A second call finds null and does nothing, as when a client
    // logs out and then disconnects.
    if (Account* account = std::exchange(connection.account, nullptr))
        Tell(&Topic::OnSignedOut, *account, connection.link);
}

}  // namespace standin
