#pragma once

#include <QJsonObject>
#include <QSize>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

namespace art {

/// A mistake in a recipe, or a file that cannot be read or written. It fails the build with its message.
struct Error : std::runtime_error {
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Everything needed to draw one picture: equal fields always give the same pixels.
struct Recipe {
    QStringList paths;  ///< Resource paths that show the picture, without extension.
    QJsonObject fields;

    QString Text(const char* key, const QString& fallback = {}) const { return fields[key].toString(fallback); }
    double Number(const char* key, double fallback = 0) const { return fields[key].toDouble(fallback); }
    bool Flag(const char* key, bool fallback = false) const { return fields[key].toBool(fallback); }
    QSize Size(QSize fallback) const;
    /// Varies ridges and stars between subjects, but not between sizes or frames of one subject.
    quint32 Seed() const;
};

/// Gives the records that an entry's "from" names, as fields for one picture each.
using RecordSource = std::function<std::vector<QJsonObject>(const QString& name)>;

QJsonValue ReadJson(const QString& file);

/// Expands the entries of a recipe file, as docs/art.md describes them, into one recipe a picture.
std::vector<Recipe> ExpandRecipes(const QJsonValue& document, const RecordSource& source);

}  // namespace art
