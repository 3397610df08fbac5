/*
 * Sends requests through one shared network manager and turns Qt's outcome into an HttpReply. Get
 * and PostForm first let Refuse turn away other kinds of address, then give the reply to Follow,
 * which counts it, waits for its end and calls back if the owner still lives. All of it relies on
 * the event loop, and the counter and the manager are shared by all requests.
 */
#include "engine/network/Http.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include "engine/core/Errors.h"

namespace {

int requestsInFlight = 0;

// The manager belongs to the application object and goes with it; the QPointer then reads null,
// and a later call makes a new one.
QNetworkAccessManager& Client() {
    static QPointer<QNetworkAccessManager> client;
    if (!client) client = new QNetworkAccessManager(qApp);
    return *client;
}

QString FormEncoded(const QString& text) {
    // Spaces are left out of the percent encoding and then become plus signs, while a real plus is
    // already %2B by then: "a b+c" gives "a+b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " ").replace(' ', '+'));
}

HttpStatus StatusOf(QNetworkReply::NetworkError error, int code) {
    // The code comes first because Qt reports a 404 as an error of its own, which would otherwise
    // end in the default case below.
    if (code >= 300) return HttpStatus::ProtocolError;
    switch (error) {
        case QNetworkReply::NoError: return HttpStatus::Success;
        case QNetworkReply::HostNotFoundError: return HttpStatus::NameResolutionFailure;
        case QNetworkReply::TimeoutError:
        // Qt ends a request that exceeds its transfer time-out as a cancelled operation. An abort
        // for a destroyed owner looks the same, but is not delivered.
        case QNetworkReply::OperationCanceledError: return HttpStatus::Timeout;
        case QNetworkReply::SslHandshakeFailedError: return HttpStatus::TrustFailure;
        // Code 0 means that no response header came; with a code such as 200, the connection broke
        // off during the answer.
        default: return code == 0 ? HttpStatus::ConnectFailure : HttpStatus::ReceiveFailure;
    }
}

void Deliver(const Http::Done& done, const HttpReply& reply) {
    Guard("HTTP reply", [&] { done(reply); });
}

// True means that the address was refused and the callback is already scheduled, so the caller
// must stop there.
bool Refuse(const QString& url, QObject* owner, const Http::Done& done) {
    if (IsWebAddress(url)) return false;
    QTimer::singleShot(0, owner, [done] {
        Deliver(done, {HttpStatus::InvalidAddress, 0, {}, "Only http and https addresses are fetched"});
    });
    return true;
}

QNetworkRequest RequestFor(const QString& url, int timeoutMs) {
    QNetworkRequest request{QUrl(url)};
    request.setTransferTimeout(timeoutMs);
    return request;
}

void Follow(QNetworkReply* reply, QObject* owner, Http::Done done) {
    ++requestsInFlight;
    // Connected without the owner as context, so that the count goes down even when the owner is
    // gone.
    QObject::connect(reply, &QNetworkReply::finished, [reply, owner = QPointer(owner), done = std::move(done)] {
        --requestsInFlight;
        // The reply is still emitting its signal here, so it may only be deleted later.
        reply->deleteLater();
        if (!owner) return;
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An aborted reply is closed and cannot be read. The body of an error answer is passed on
        // too.
        const QByteArray body = reply->isOpen() ? reply->readAll() : QByteArray();
        const HttpStatus status = StatusOf(reply->error(), code);
        Deliver(done, {status, code, body, status == HttpStatus::Success ? QString() : reply->errorString()});
    });
    // Qt clears QPointers before it emits destroyed, so the finished signal that abort causes
    // finds no owner and skips the callback.
    QObject::connect(owner, &QObject::destroyed, reply, &QNetworkReply::abort);
}

}  // namespace

bool IsWebAddress(const QString& url) {
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty() && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

void AppendFormField(QString& body, const QString& name, const QString& value) {
    if (!body.isEmpty()) body += '&';
    body += FormEncoded(name) + '=' + FormEncoded(value);
}

bool HttpReply::Unreachable() const {
    return status == HttpStatus::NameResolutionFailure || status == HttpStatus::ConnectFailure ||
           status == HttpStatus::Timeout;
}

QString HttpReply::StatusName() const {
    // Indexed by the enum's value, so the names must stay in the order of HttpStatus.
    static constexpr const char* kNames[] = {"Success", "ProtocolError", "NameResolutionFailure", "ConnectFailure",
                                             "Timeout", "TrustFailure",  "InvalidAddress",        "ReceiveFailure"};
    return kNames[int(status)];
}

void Http::Get(const QString& url, QObject* owner, Done done, int timeoutMs, Progress progress) {
    if (Refuse(url, owner, done)) return;
    QNetworkReply* reply = Client().get(RequestFor(url, timeoutMs));
    if (progress) {
        QObject::connect(reply, &QNetworkReply::downloadProgress, owner, [progress](qint64 received, qint64 total) {
            // The total is -1 while the server has not told the size; then no progress is
            // reported. 50 of 200 bytes give 0.25.
            if (total > 0) Guard("HTTP progress", [&] { progress(float(received) / float(total)); });
        });
    }
    Follow(reply, owner, std::move(done));
}

void Http::PostForm(const QString& url, const QString& body, QObject* owner, Done done, int timeoutMs) {
    if (Refuse(url, owner, done)) return;
    QNetworkRequest request = RequestFor(url, timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Forms carry credentials, which a redirect must not hand to another host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    Follow(Client().post(request, body.toLatin1()), owner, std::move(done));
}

int Http::InFlight() {
    return requestsInFlight;
}
