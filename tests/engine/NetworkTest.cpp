/*
 * Runs Http and TcpSocket against servers that listen on the loopback address within the test
 * process, and checks how form fields are encoded. Client and servers share one thread, so both
 * sides advance only while an event loop runs, which is what the qWaitFor calls provide.
 */
#include <gtest/gtest.h>

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTemporaryDir>
#include <QTest>

#include "engine/network/Http.h"
#include "engine/network/TcpSocket.h"
#include "engine/storage/Files.h"

namespace {

// Waits up to 20 seconds for the callback and returns its reply, or a default one after recording
// a failure. The request belongs to a local owner, so one that timed out ends with this call and
// cannot write to `result` later.
HttpReply Fetch(const QString& url) {
    QObject owner;
    std::optional<HttpReply> result;
    Http::Get(url, &owner, [&](const HttpReply& reply) { result = reply; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    return result.value_or(HttpReply());
}

TEST(Http, FormFieldsCannotBreakOutOfTheirValue) {
    QString body;
    // The separating & is put in by the function itself. Within a value a space becomes +, so a
    // real + has to become %2B, and é is escaped as its two UTF-8 bytes.
    AppendFormField(body, "name", "a+b c&d=é");
    AppendFormField(body, "empty", "");
    EXPECT_EQ(body, "name=a%2Bb+c%26d%3D%C3%A9&empty=");
}

TEST(Http, FetchesOnlyWebAddresses) {
    EXPECT_EQ(Fetch("file:///etc/passwd").status, HttpStatus::InvalidAddress);
}

TEST(Http, RefusesAnUntrustedCertificate) {
    const QTemporaryDir folder;
    QProcess openssl;
    openssl.setWorkingDirectory(folder.path());
    // Needs the openssl program on the machine. -nodes leaves the key without a passphrase, so
    // QSslKey can load it as it is.
    openssl.startCommand(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout key -out certificate "
        "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1");
    ASSERT_TRUE(openssl.waitForFinished());

    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    // This concerns certificates that clients might present to the server; the check under test is
    // the one the client makes.
    identity.setPeerVerifyMode(QSslSocket::VerifyNone);
    identity.setLocalCertificate(QSslCertificate(ReadWholeFile(folder.filePath("certificate")).value()));
    identity.setPrivateKey(QSslKey(ReadWholeFile(folder.filePath("key")).value(), QSsl::Ec));
    QSslServer server;
    server.setSslConfiguration(identity);
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    const HttpReply reply = Fetch(QString("https://127.0.0.1:%1/alive").arg(server.serverPort()));
    EXPECT_EQ(reply.status, HttpStatus::TrustFailure);
    EXPECT_TRUE(reply.error.contains("self-signed")) << qPrintable(reply.error);
}

TEST(Http, ARequestDiesWithItsOwner) {
    // Nothing ever answers on this server, so the request can end only through its owner, at the
    // closing brace.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    {
        QObject owner;
        Http::Get(QString("http://127.0.0.1:%1/").arg(silent.serverPort()), &owner, [](auto&) { ADD_FAILURE(); });
        EXPECT_EQ(Http::InFlight(), 1);
    }
    EXPECT_EQ(Http::InFlight(), 0);
}

TEST(TcpSocket, JoinsACharacterCutBetweenReadsAndReportsARemoteClose) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    TcpSocket socket;
    QString text;
    int error = 0;
    QObject::connect(&socket, &TcpSocket::Received, [&](const QString& piece) { text += piece; });
    QObject::connect(&socket, &TcpSocket::Failed, [&](int code) { error = code; });
    socket.Connect("localhost", server.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.hasPendingConnections(); }));

    QTcpSocket* peer = server.nextPendingConnection();
    // ë is the two bytes C3 AB. Waiting for "Zo" before sending the second byte makes sure they
    // arrive in separate reads.
    peer->write("Zo\xC3");
    ASSERT_TRUE(QTest::qWaitFor([&] { return text == "Zo"; }));
    peer->write("\xAB");
    peer->disconnectFromHost();
    ASSERT_TRUE(QTest::qWaitFor([&] { return error != 0; }));
    EXPECT_EQ(text, "Zoë");
    EXPECT_EQ(error, int(SocketError::ConnectionReset));
}

}  // namespace
