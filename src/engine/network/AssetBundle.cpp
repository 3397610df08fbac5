/*
 * Keeps downloaded bundles as files and opens each as a Qt resource tree, whose pictures are then
 * indexed by base name. Fetch takes a cached file or downloads one first, and both ways end in
 * OpenCached, which registers the file and hands out the object that unregisters it again.
 */
#include "engine/network/AssetBundle.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QResource>
#include <QTimer>

#include "engine/core/Errors.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"

namespace {

constexpr int kSilenceLimitMs = 30000;

QString CachePath(const QString& url, unsigned version) {
    // The hash turns any address into a short name without separators. A new version gets another
    // file, so it never meets the old one.
    const QByteArray key = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QString("%1/bundles/%2-%3.rcc").arg(Platform::DataDir(), key, QString::number(version));
}

}  // namespace

bool AssetBundle::IsCached(const QString& url, unsigned version) {
    return QFile::exists(CachePath(url, version));
}

void AssetBundle::Fetch(const QString& url, unsigned version, QObject* owner, Done done, Http::Progress progress) {
    const QString path = CachePath(url, version);
    if (QFile::exists(path)) {
        // Even a cache hit answers from the event loop, so callers see the same order of events as
        // with a download.
        QTimer::singleShot(0, owner, [path, done] { Guard("Asset bundle", [&] { OpenCached(path, done); }); });
        return;
    }
    const auto store = [path, done](const HttpReply& reply) {
        if (!reply.Ok()) return done(nullptr, reply.error);
        if (!WriteFileAtomically(path, reply.body)) return done(nullptr, "The bundle could not be stored");
        OpenCached(path, done);
    };
    Http::Get(url, owner, store, kSilenceLimitMs, std::move(progress));
}

void AssetBundle::OpenCached(const QString& path, const Done& done) {
    static int opened = 0;
    // A root of its own lets two bundles hold pictures at equal paths.
    const QString root = "/bundles/" + QString::number(++opened);
    if (QResource::registerResource(path, root)) {
        return done(std::shared_ptr<AssetBundle>(new AssetBundle(path, root)), {});
    }
    // Left in the cache, a damaged copy would fail every later start as well.
    QFile::remove(path);
    done(nullptr, "The bundle is damaged");
}

AssetBundle::AssetBundle(QString path, QString root) : path_(std::move(path)), root_(std::move(root)) {
    QDirIterator pictures(':' + root_, {"*.png", "*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QFileInfo picture = pictures.nextFileInfo();
        // Pictures that share a base name share one entry: of a.png and a.jpg, the one visited
        // last stays.
        files_.insert(picture.completeBaseName(), picture.filePath());
    }
}

AssetBundle::~AssetBundle() {
    QResource::unregisterResource(path_, root_);
}
