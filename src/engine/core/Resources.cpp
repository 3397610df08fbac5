#include "engine/core/Resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QResource>
#include <map>

#include <unistd.h>

#include "engine/core/Errors.h"

namespace {

struct Entry {
    QString path, file;
};
using Index = std::map<ResourceKind, QHash<QString, Entry>>;

void AddFolder(Index& index, const QString& folder) {
    static const QHash<QString, ResourceKind> kKinds = {
        {"png", ResourceKind::Picture},  {"jpg", ResourceKind::Picture}, {"webp", ResourceKind::Picture},
        {"wav", ResourceKind::Sound},    {"txt", ResourceKind::Text},    {"json", ResourceKind::Text},
        {"csv", ResourceKind::Text},     {"ttf", ResourceKind::Font},    {"woff", ResourceKind::Font},
        {"qml", ResourceKind::Template}, {"pdf", ResourceKind::Document}};
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString file = files.next();
        const auto kind = kKinds.find(file.section('.', -1));
        if (kind == kKinds.end()) continue;
        const QString path = file.mid(folder.size() + 1).section('.', 0, -2);
        index[*kind].insert(path.toLower(), {path, file});
    }
}

Index ReadPack() {
    if (!QResource::registerResource(Resources::Folder() + "/screens.rcc")) {
        LogLine("The resource pack is missing from " + Resources::Folder());
    }
    Index index;
    AddFolder(index, Resources::Folder());
    AddFolder(index, ":/templates");
    for (const Entry& font : index[ResourceKind::Font]) QFontDatabase::addApplicationFont(font.file);
    return index;
}

const QHash<QString, Entry>& EntriesOf(ResourceKind kind) {
    static Index index = ReadPack();
    return index[kind];
}

QStringList& MissingPaths() {
    static QStringList missing;
    return missing;
}

}  // namespace

void Resources::Open() {
    EntriesOf(ResourceKind::Template);
}

bool Resources::ForgetCompiledScreensOfOtherBuilds(const QString& folder) {
    QByteArray build;
    for (const QFileInfo& file :
         {QFileInfo(QCoreApplication::applicationFilePath()), QFileInfo(Folder() + "/screens.rcc")}) {
        build +=
            QByteArray::number(file.size()) + ' ' + QByteArray::number(file.lastModified().toMSecsSinceEpoch()) + '\n';
    }
    QFile stamp(folder + "/build");
    if (stamp.open(QIODevice::ReadOnly) && stamp.readAll() == build) return false;
    stamp.close();
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    if (!stamp.open(QIODevice::WriteOnly) || stamp.write(build) != build.size()) {
        LogLine("The compiled screens' folder cannot be written: " + stamp.errorString());
    }
    return true;
}

void Resources::LendCompiledScreens(const QString& folder) {
    // The build names each unit as the engine names the unit it compiles from that resource path; the engine trusts
    // one that carries no time stamp, as these do, and compiles any file whose unit it does not find. Hard links
    // take 14 ms for the whole set, against 36 ms for copies. Not symbolic links: the engine writes a unit that it
    // compiles again through one, into the build, while it replaces a hard link with a file of the folder's own. Across
    // file systems, a copy by hand, since QFile::copy goes by a temporary file and took half a second for the whole
    // set.
    const QDir compiled(Folder() + "/compiled");
    for (const QString& name : compiled.entryList({"*.qmlc"}, QDir::Files)) {
        const QString unit = compiled.filePath(name);
        QFile lent(folder + '/' + name);
        if (lent.exists() ||
            ::link(QFile::encodeName(unit).constData(), QFile::encodeName(lent.fileName()).constData()) == 0) {
            continue;
        }
        QFile source(unit);
        if (!source.open(QIODevice::ReadOnly)) continue;
        const QByteArray bytes = source.readAll();
        // A unit cut short is refused by the engine, which then compiles that file itself.
        if (lent.open(QIODevice::WriteOnly)) lent.write(bytes);
    }
}

QString Resources::Folder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../resources");
}

QString Resources::Find(const QString& path, ResourceKind kind) {
    const QString file = EntriesOf(kind).value(path.toLower()).file;
    if (file.isEmpty() && !path.isEmpty()) {
        static const char* const kKindNames[] = {"picture", "sound", "text", "font", "template", "document"};
        const QString entry = kKindNames[static_cast<int>(kind)] + (':' + path);
        if (!MissingPaths().contains(entry)) MissingPaths().append(entry);
    }
    return file;
}

bool Resources::Has(const QString& path, ResourceKind kind) {
    return EntriesOf(kind).contains(path.toLower());
}

QStringList Resources::Missing() {
    return MissingPaths();
}

QStringList Resources::PathsIn(const QString& folder, ResourceKind kind) {
    QStringList paths;
    for (const Entry& entry : EntriesOf(kind)) {
        if (entry.path.section('/', 0, -2).compare(folder, Qt::CaseInsensitive) == 0) paths.append(entry.path);
    }
    paths.sort();
    return paths;
}

QString Resources::ReadText(const QString& path) {
    QFile file(Find(path, ResourceKind::Text));
    return !file.fileName().isEmpty() && file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
