/*
 * Runs the server inside the test process and talks to it over TCP, so both ends depend on the Qt
 * event loop that the tests pump. Sending writes the bytes and settles; settling lets the server
 * answer and the sockets' read handlers fill heard, from which messages are then taken. Waiting
 * hands the server ticks instead of sleeping.
 */
#include "StandinTest.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

namespace standin::test {

Line::Line(StandinTest& test, const QString& address) : test_(test) {
    // TCP keeps no message bounds: a read may end inside a message or hold several, so the bytes
    // pass through splitter_ before parsing.
    QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
        const QByteArray read = socket.readAll();
        bytes += read;
        for (const QByteArray& text : splitter_.Feed(read)) heard.push_back(Parse(text).as_object());
    });
    socket.setProxy(QNetworkProxy::NoProxy);
    socket.connectToHost(QHostAddress(address), 3000);
    EXPECT_TRUE(socket.waitForConnected());
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
}

void Line::Send(const QByteArray& text) {
    socket.write(text);
    socket.flush();
    test_.Settle();
}

json::object Line::Take(const QString& messageId) {
    const auto found =
        std::ranges::find(heard, messageId, [](const auto& message) { return Text(message, "messageId"); });
    if (found == heard.end()) {
        ADD_FAILURE() << "No " << messageId.toStdString() << "; the last bytes were " << bytes.right(400).toStdString();
        return {};
    }
    const json::object message = *found;
    heard.erase(found);
    return message;
}

json::object Line::TakeLast(const QString& messageId) {
    while (Count(messageId) > 1) Take(messageId);
    return Take(messageId);
}

json::object Line::Ask(const QByteArray& text, const QString& messageId) {
    // Old messages go first, so the reply taken below arrived after the request.
    heard.clear();
    Send(text);
    return Take(messageId);
}

int Line::Count(const QString& messageId) const {
    return std::ranges::count(heard, messageId, [](const auto& message) { return Text(message, "messageId"); });
}

StandinTest::StandinTest() {
    const qint64 process = QCoreApplication::applicationPid();
    // Process 70000 gets 147 and 112 as its middle numbers, from 128 + 273 % 127 and 70000 % 256.
    // Test processes running side by side thus usually get their own addresses, which they need
    // because the port is fixed.
    const QString network = QString("127.%1.%2.").arg(128 + process / 256 % 127).arg(process % 256);
    options.masterAddress = network + "201";
    options.gameAddress = network + "202";
    options.httpPort = 0;
    options.dataDir = folder.filePath("data");
    options.packDir = folder.filePath("pack");
    options.seed = 7;
    options.startTime = 1'800'000'000;
    options.passwordRounds = 10;
    Restart();
}

void StandinTest::Restart() {
    // The old server must be gone before the new one is built, since both use the same addresses
    // and data folder.
    server.reset();
    server = std::make_unique<Server>(options);
    EXPECT_EQ(server->Listen().toStdString(), "");
}

void StandinTest::Settle() {
    // One quiet pass may fall between a write and its arrival, so two in a row are needed;
    // activity sets the count back to 0.
    for (int quietTurns = 0; quietTurns < 2;) {
        const quint64 before = server->Activity();
        QCoreApplication::processEvents();
        quietTurns = server->Busy() || server->Activity() != before ? 0 : quietTurns + 1;
    }
}

void StandinTest::Wait(double seconds) {
    constexpr double kStep = 0.5;
    // Time is rounded up to whole steps: Wait(1.2) ticks three times, 1.5 seconds in total.
    for (double waited = 0; waited < seconds; waited += kStep) server->Tick(kStep);
    Settle();
}

QByteArray StandinTest::Fetch(const QString& path, const QByteArray& form) {
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(server->BaseUrl() + path);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setTransferTimeout();
    QNetworkReply* reply = form.isEmpty() ? network.get(request) : network.post(request, form);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    // Without an HTTP answer, as after a timeout, there is no status and the result reads "0".
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status == 200 ? reply->readAll() : QByteArray::number(status);
}

QByteArray StandinTest::LoginText(const QString& name, const QString& token) {
    return Encode(Object({{"login", true}, {"username", name}, {"token", token}, {"os", "windows"}}));
}

std::unique_ptr<Client> StandinTest::SignIn(const QString& name) {
    Account* account = server->accounts.Find(name);
    if (!account) account = server->accounts.Create(name, "secret");
    // Built in place with braces, because a Line holds a socket and a handler bound to its own
    // address and cannot be moved.
    std::unique_ptr<Client> client(new Client{*account, {*this, options.masterAddress}, {*this, options.gameAddress}});
    const QByteArray login = LoginText(name, account->IssueToken());
    client->master.Send(login);
    client->game.Send(login);
    return client;
}

}  // namespace standin::test
