/*
 * Draws a picture at most once per generator by keeping it in a cache folder, then gives it its
 * places in the resource pack. The constructor settles the cache folder; after that Install hashes
 * the recipe's fields, draws on a miss, and passes the cached file to Link for each path. Install
 * and Link change nothing in the object, only files on disk. New files get their final names by a
 * commit or a rename, so a reader does not meet half a picture.
 */
#include "Pack.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <array>

namespace fs = std::filesystem;

namespace art {
namespace {

constexpr std::array kExtensions{".png", ".jpg"};
constexpr int kJpegQuality = 90;
constexpr int kPngQuality = 50;  // Qt's name for a middling compression.
constexpr auto kUnusedCacheLifetime = std::chrono::days(7);

fs::path PathOf(const QString& text) {
    return text.toStdU16String();
}

fs::path WithExtension(fs::path stem, const fs::path& extension) {
    // Appends instead of using replace_extension, which would cut a name that has a dot: "a.b"
    // must become "a.b.png", not "a.png".
    return stem += extension;
}

std::string Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(24).toStdString();
}

/// Covers all that decides the pixels besides the recipe.
std::string GeneratorDigest(const QString& repository) {
    // Sorted by name, so that the order in which the disk lists files cannot change the digest.
    QFileInfoList files = QDir(repository + "/tools/art").entryInfoList({"*.h", "*.cpp"}, QDir::Files, QDir::Name);
    files << QFileInfo(repository + "/package-lock.json");
    QByteArray bytes = qVersion();
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly)) throw Error("cannot read " + info.filePath());
        bytes += file.readAll();
    }
    return Digest(bytes);
}

/// Makes this generator's folder in the cache and drops those of generators long unused. False if it is read-only.
bool OpenCache(const fs::path& folder) {
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    fs::create_directories(folder, error);
    // This stamp marks the folder as in use, which keeps other generators' runs from dropping it.
    // It also overwrites the error above: for a folder that exists but is read-only, only the
    // stamp fails.
    fs::last_write_time(folder, now, error);
    if (error) return false;
    for (const fs::directory_entry& other : fs::directory_iterator(folder.parent_path(), error)) {
        const auto used = other.last_write_time(error);
        if (!error && now - used > kUnusedCacheLifetime) fs::remove_all(other, error);
    }
    return true;
}

fs::path Find(const fs::path& stem) {
    for (const char* extension : kExtensions) {
        if (fs::exists(WithExtension(stem, extension))) return WithExtension(stem, extension);
    }
    return {};
}

fs::path Save(const QImage& image, const fs::path& stem) {
    // The image format decides, not the pixels: an opaque picture in a format with alpha still
    // becomes a PNG. JPEG could not hold the transparency.
    const bool png = image.hasAlphaChannel();
    const fs::path path = WithExtension(stem, png ? ".png" : ".jpg");
    QSaveFile file(QString::fromStdU16String(path.u16string()));
    if (!file.open(QIODevice::WriteOnly) ||
        !image.save(&file, png ? "PNG" : "JPEG", png ? kPngQuality : kJpegQuality) || !file.commit()) {
        throw Error("cannot write " + file.fileName());
    }
    return path;
}

}  // namespace

Pack::Pack(const QString& repository, const QString& packFolder)
    : pack_(PathOf(packFolder)), handMade_(PathOf(repository + "/data/pack")) {
    const std::string generator = GeneratorDigest(repository);
    cache_ =
        PathOf(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)) / "tessaran-art" / generator;
    // The cache under the user's folder comes first; where it cannot be written, one beside the
    // pack takes over.
    if (OpenCache(cache_)) return;
    cache_ = PathOf(packFolder + "-cache") / generator;
    if (!OpenCache(cache_)) throw Error("cannot make a cache folder beside " + packFolder);
}

void Pack::Install(const Recipe& recipe, const std::function<QImage(const Recipe&)>& draw) const {
    // QJsonObject keeps its keys sorted, so equal fields give equal text in whatever order they
    // were set. The paths are left out of the hash, and so two recipes that differ only there
    // share one file.
    const fs::path stem = cache_ / Digest(QJsonDocument(recipe.fields).toJson(QJsonDocument::Compact));
    fs::path cached = Find(stem);
    if (cached.empty()) cached = Save(draw(recipe), stem);
    for (const QString& path : recipe.paths) Link(cached, path);
}

void Pack::Link(const fs::path& cached, const QString& resourcePath) const {
    const fs::path stem = pack_ / PathOf(resourcePath);
    const fs::path replacement = Find(handMade_ / PathOf(resourcePath));
    const fs::path extension = (replacement.empty() ? cached : replacement).extension();
    for (const char* other : kExtensions) {
        // When a picture changes from JPEG to PNG, the old ".jpg" would otherwise stay beside the
        // new ".png" under the same resource path.
        if (extension != other) fs::remove(WithExtension(stem, other));
    }
    if (!replacement.empty()) return;

    // Two recipe files may list the same icon and run at once, so the file appears by a rename.
    fs::create_directories(stem.parent_path());
    // The temporary file lies in the target's own folder, since a rename cannot cross file
    // systems.
    const fs::path temporary = WithExtension(stem, PathOf(QUuid::createUuid().toString(QUuid::Id128)));
    std::error_code cannotLink;
    fs::create_hard_link(cached, temporary, cannotLink);
    // Hard links fail across file systems, for example, so a copy stands in. If that fails too,
    // copy_file throws.
    if (cannotLink) fs::copy_file(cached, temporary);
    fs::rename(temporary, WithExtension(stem, extension));
    fs::remove(temporary);  // Renaming a link onto the same file leaves both names.
}

}  // namespace art
