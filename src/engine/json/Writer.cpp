/*
 * Appends each token to one string, with a single flag saying whether the token before it ended a
 * value. Every token but a closing bracket goes through Put, which writes a comma first when that
 * flag is set. Nesting is not recorded, so callers must pair the brackets and write a key before
 * each value in an object.
 */
#include "engine/json/Writer.h"

#include <charconv>
#include <cmath>

namespace json {
namespace {

/// The shortest text that reads back as the same number; JSON has no form for infinity.
template <class Real>
QString Shortest(Real value) {
    if (!std::isfinite(value)) return "null";
    char digits[32];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // Real keeps its own precision: 0.1f gives 0.1, where widening it to double first would give
    // 0.10000000149011612.
    return QString::fromLatin1(digits, end - digits);
}

}  // namespace

QString Escape(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar character : text) {
        if (character == '"' || character == '\\') {
            escaped += '\\';
            escaped += character;
        } else if (character == '\n') {
            escaped += "\\n";
        } else if (character.unicode() < ' ') {
            escaped += QString("\\u%1").arg(int(character.unicode()), 4, 16, QChar('0'));
        } else {
            escaped += character;
        }
    }
    return escaped;
}

QString Quote(const QString& text) {
    return '"' + Escape(text) + '"';
}

void Writer::Open(char bracket) {
    Put(QChar(bracket), false);
}

void Writer::Close(char bracket) {
    text_ += bracket;
    // The closed object or array is itself a value, so what follows it needs a comma.
    afterValue_ = true;
}

void Writer::Key(std::string_view key) {
    Put(Quote(QString::fromUtf8(key.data(), qsizetype(key.size()))) + ':', false);
}

void Writer::Bool(bool value) {
    Put(value ? "true" : "false");
}

void Writer::Integer(qint64 value) {
    Put(QString::number(value));
}

void Writer::Number(float value) {
    Put(Shortest(value));
}

void Writer::Number(double value) {
    Put(Shortest(value));
}

void Writer::Text(const QString& value) {
    Put(Quote(value));
}

void Writer::Put(const QString& token, bool endsValue) {
    if (afterValue_) text_ += ',';
    text_ += token;
    afterValue_ = endsValue;
}

}  // namespace json
