#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QObject;

/// True for a well-formed http or https address: the only kinds the client opens or fetches.
bool IsWebAddress(const QString& url);

/// Appends one field to an application/x-www-form-urlencoded body.
void AppendFormField(QString& body, const QString& name, const QString& value);

enum class HttpStatus {
    Success,
    ProtocolError,  ///< The server answered with an error status; see HttpReply::code.
    NameResolutionFailure,
    ConnectFailure,
    Timeout,
    TrustFailure,
    InvalidAddress,
    ReceiveFailure,
};

/// The outcome of one request.
struct HttpReply {
    HttpStatus status = HttpStatus::Success;
    int code = 0;
    QByteArray body;
    QString error;

    bool Ok() const { return status == HttpStatus::Success; }
    /// The server was never reached or never answered.
    bool Unreachable() const;
    QString StatusName() const;
    QString Text() const { return QString::fromUtf8(body); }
};

/// Asynchronous HTTP with the platform's standard certificate validation, which cannot be turned off.
/// A callback runs once, later, on the main thread; when its owner is destroyed first, the request is dropped.
class Http {
public:
    using Done = std::function<void(const HttpReply&)>;
    using Progress = std::function<void(float fraction)>;

    /// The time-out is the longest silence, in real milliseconds; 0 waits for ever.
    static void Get(const QString& url, QObject* owner, Done done, int timeoutMs = 0, Progress progress = {});
    static void PostForm(const QString& url, const QString& body, QObject* owner, Done done, int timeoutMs = 0);

    /// How many requests are out. Whoever steps the clock holds it meanwhile, as requests take real time.
    static int InFlight();
};
