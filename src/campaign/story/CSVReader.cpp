/*
 * Turns comma-separated text into rows keyed by the first line's column names: Parse cuts the text
 * into lines, SplitLine cuts lines into fields, and Value cleans and types the fields below the
 * header.
 */
#include "campaign/story/CSVReader.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QStringList SplitLine(const QString& line) {
    // A comma splits when an even number of quotes follows it.
    static const QRegularExpression kSplit(R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
    return line.split(kSplit);
}

QVariant Value(QString field) {
    qsizetype start = 0, end = field.size();
    while (start < end && field[start] == '"') ++start;
    while (end > start && field[end - 1] == '"') --end;
    field = field.mid(start, end - start).remove('\\');

    bool isInt = false, isReal = false;
    // Whole numbers are tried first, so 7 becomes an int, 1.5 a double, and a level such as 1-2
    // stays text.
    const int whole = field.toInt(&isInt);
    if (isInt) return whole;
    const double real = field.toDouble(&isReal);
    if (isReal) return real;
    return field;
}

}  // namespace

QList<CSVReader::Row> CSVReader::Read(const QString& file) {
    QFile resource(":/data/" + file.toLower() + ".csv");
    if (!resource.open(QIODevice::ReadOnly)) return {};
    return Parse(QString::fromUtf8(resource.readAll()));
}

QList<CSVReader::Row> CSVReader::Parse(const QString& text) {
    // The two-character breaks come first, so that such a pair counts as one line break, not two.
    static const QRegularExpression kLineBreak("\r\n|\n\r|\n|\r");
    const QStringList lines = text.split(kLineBreak);
    if (lines.size() < 2) return {};

    const QStringList header = SplitLine(lines[0]);
    QList<Row> rows;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = SplitLine(lines[i]);
        if (fields.isEmpty() || Value(fields[0]).toString().isEmpty()) continue;
        Row row;
        // A short line leaves its last columns out of the row, and fields beyond the header are
        // dropped.
        for (qsizetype j = 0; j < header.size() && j < fields.size(); ++j) row[header[j]] = Value(fields[j]);
        rows.append(row);
    }
    return rows;
}
