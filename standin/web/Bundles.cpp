/*
 * Packs files into a Qt binary resource in memory. The files are first gathered in hash order,
 * then the tree, names and data sections grow side by side, and the header comes last because it
 * needs their sizes.
 */
#include "standin/web/Bundles.h"

#include <QDataStream>
#include <QDirIterator>
#include <QLocale>
#include <map>

namespace standin {
namespace {

constexpr quint32 kFormatVersion = 1;
// Four bytes of "qres" and four 32-bit numbers: the version and the offsets of tree, data and
// names.
constexpr quint32 kHeaderBytes = 20;
constexpr quint16 kFileNode = 0;
constexpr quint16 kFolderNode = 2;

/// The hash by which a resource folder's entries are ordered and searched.
quint32 NameHash(const QString& name) {
    quint32 hash = 0;
    for (const QChar character : name) {
        // Stays within 28 bits. For "ab", 97 becomes 97 * 16 + 98 = 1650.
        hash = (hash << 4) + character.unicode();
        hash = (hash ^ ((hash & 0xf0000000) >> 23)) & 0x0fffffff;
    }
    return hash;
}

struct Section {
    quint32 Size() const { return quint32(bytes.size()); }

    QByteArray bytes;
    // Must be declared after bytes, which it opens on construction.
    QDataStream out{&bytes, QIODevice::WriteOnly};
};

}  // namespace

QByteArray BuildBundle(const QString& packDir, const QStringList& folders) {
    // Sorted by hash because Qt searches a folder that way. Subfolders are flattened, so a later
    // file replaces one of the same name.
    std::map<std::pair<quint32, QString>, QByteArray> files;
    for (const QString& folder : folders) {
        for (QDirIterator entries(packDir + '/' + folder, QDir::Files, QDirIterator::Subdirectories);
             entries.hasNext();) {
            QFile file(entries.next());
            const QString name = entries.fileName();
            if (file.open(QIODevice::ReadOnly)) files[{NameHash(name), name}] = file.readAll();
        }
    }

    Section tree, names, data;
    // The root is node 0, so its children start at node 1.
    tree.out << quint32(0) << kFolderNode << quint32(files.size()) << quint32(1);
    for (const auto& [key, content] : files) {
        const auto& [hash, name] = key;
        // Records where the name and content will start, so it must run before they are written.
        tree.out << names.Size() << kFileNode << quint16(QLocale::AnyTerritory) << quint16(QLocale::C) << data.Size();
        names.out << quint16(name.size()) << hash;
        for (const QChar character : name) names.out << quint16(character.unicode());
        data.out.writeBytes(content.constData(), content.size());
    }

    Section header;
    header.out << kFormatVersion << kHeaderBytes + data.Size() + names.Size() << kHeaderBytes
               << kHeaderBytes + data.Size();
    return "qres" + header.bytes + data.bytes + names.bytes + tree.bytes;
}

}  // namespace standin
