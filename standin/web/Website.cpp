/*
 * Serves HTTP without registering any routes: every request falls to the missing handler, which
 * picks Get or Post and writes the reply. Those two look the path up in fixed tables, and an
 * unknown path ends in the 404 page. Both new connections and requests report activity through the
 * callback.
 */
#include "standin/web/Website.h"

#include <QFile>
#include <QHttpServer>
#include <QTcpServer>
#include <QTcpSocket>

#include "standin/Server.h"
#include "standin/economy/Shop.h"
#include "standin/social/News.h"
#include "standin/web/Bundles.h"
#include "standin/web/Pages.h"
#include "standin/web/SignIn.h"

namespace standin {
namespace {

// Paths must match exactly, so "/rules" without the last slash is not found. The reset path is
// also in kForms: a GET shows the form and a POST handles it.
const QHash<QString, QString> kPages = {
    {"/", "home"},
    {"/rules/", "rules"},
    {"/wp-content/uploads/2020/12/KZR_Rulebook.pdf", "rules"},
    {"/terms-of-service/", "terms"},
    {"/privacy/", "privacy"},
    {"/store/", "store"},
    {"/reset/resetpass.php", "reset"},
};

/// The folders of the resource pack that go into each bundle.
const QHash<QString, QStringList> kBundles = {
    {"/ab_kzr.txt", {"GameBoards"}},
    {"/ab_kzr_2.txt", {"UltraRareSprites"}},
};

/// The stand-in sends no notifications and keeps no device reports.
WebReply Acknowledge(Server&, const WebForm&) {
    return {"OK"};
}

const QHash<QString, WebReply (*)(Server&, const WebForm&)> kForms = {
    {"/VersionCheck", CheckVersion},     {"/Auth", Authenticate}, {"/Account", CheckRecovery},
    {"/pushNotifications", Acknowledge}, {"/Debug", Acknowledge}, {"/reset/resetpass.php", ResetPassword},
};

// The stem has no extension, so .jpg is tried before .png, and the first file that opens also
// decides the content type.
WebReply PackPicture(const QString& stem) {
    for (const auto& [extension, type] : {std::pair{".jpg", "image/jpeg"}, {".png", "image/png"}})
        if (QFile file(stem + extension); file.open(QIODevice::ReadOnly)) return {file.readAll(), type};
    return MissingPage();
}

WebForm ParseForm(QByteArray body) {
    WebForm form;
    // Plus signs become spaces before percent-decoding, so an encoded plus survives: "a=1+2%2B3"
    // gives "1 2+3". Only the first "=" splits a pair, pairs without a key are skipped, and the
    // last of repeated keys wins.
    for (const QByteArray& pair : body.replace('+', ' ').split('&')) {
        const qsizetype cut = pair.indexOf('=');
        if (cut > 0) form[QUrl::fromPercentEncoding(pair.left(cut))] = QUrl::fromPercentEncoding(pair.mid(cut + 1));
    }
    return form;
}

/// Sends small replies at once, and reports each connection.
class WebListener : public QTcpServer {
public:
    WebListener(QObject* parent, std::function<void()> onConnection)
        : QTcpServer(parent), onConnection_(std::move(onConnection)) {}

    // The HTTP server fetches its sockets here, which makes it the place to set options on each
    // one. It returns null when none is waiting.
    QTcpSocket* nextPendingConnection() override {
        QTcpSocket* socket = QTcpServer::nextPendingConnection();
        if (!socket) return nullptr;
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        onConnection_();
        return socket;
    }

private:
    std::function<void()> onConnection_;
};

}  // namespace

// Relies on the members' declaration order: the listener needs both http_ and onActivity_. It is a
// child of http_, which deletes it.
Website::Website(Server& server, std::function<void()> onActivity)
    : server_(server),
      onActivity_(std::move(onActivity)),
      http_(std::make_unique<QHttpServer>()),
      listener_(new WebListener(http_.get(), onActivity_)) {}

// Defined here because unique_ptr needs the complete QHttpServer to delete it.
Website::~Website() = default;

void Website::Start() {
    // Set before the bind, so no request can arrive without a handler.
    http_->setMissingHandler([this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
        onActivity_();
        const QString path = request.url().path();
        const bool posted = request.method() == QHttpServerRequest::Method::Post;
        const WebReply reply = server_.faults.webDown ? WebReply{.body = "Service unavailable", .status = 503}
                               : posted               ? Post(path, ParseForm(request.body()))
                                                      : Get(path);
        responder.write(reply.body, reply.type, QHttpServerResponder::StatusCode(reply.status));
    });
    http_->bind(listener_);
}

WebReply Website::Get(const QString& path) const {
    if (path == "/alive") return {"alive"};
    if (kPages.contains(path)) return WebPage(kPages[path]);
    // Builds the bundle anew for each request, so changes in the pack show without a restart.
    if (kBundles.contains(path))
        return {BuildBundle(server_.options.packDir, kBundles[path]), "application/octet-stream"};
    for (const QString& picture : {News::PictureAt(path), Shop::PictureAt(path)})
        if (!picture.isEmpty()) return PackPicture(server_.options.packDir + '/' + picture);
    return MissingPage();
}

WebReply Website::Post(const QString& path, const WebForm& form) const {
    return kForms.contains(path) ? kForms[path](server_, form) : MissingPage();
}

}  // namespace standin
