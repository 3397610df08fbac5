#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

/// Reads the packaged tables of text, such as the story. A field that reads as a number is kept as one.
///
/// Not quite standard CSV: commas inside double quotes do not split, every quote at either end of a field and every
/// backslash in it are dropped, inner quotes stay, and a line whose first field is empty is skipped.
class CSVReader {
public:
    using Row = QHash<QString, QVariant>;

    /// The rows of the packaged resource of that name; empty when there is none.
    static QList<Row> Read(const QString& file);
    static QList<Row> Parse(const QString& text);
};
