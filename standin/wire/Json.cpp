/*
 * Converts between Boost JSON and Qt types. Flag and Number read through Text, so a value means
 * the same whether a client writes it bare or in quotes.
 */
#include "standin/wire/Json.h"

#include <QStringList>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace standin::wire {

json::object Object(std::initializer_list<Field> fields) {
    json::object object;
    for (const Field& field : fields) object[field.key] = field.value;
    return object;
}

json::object Message(const char* messageId, std::initializer_list<Field> fields) {
    // The id goes in first and so is also written first.
    json::object message = Object({{"messageId", messageId}});
    for (const Field& field : fields) message[field.key] = field.value;
    return message;
}

bool Flag(const json::object& object, std::string_view key) {
    const QString text = Text(object, key);
    return text == "true" || text == "1";
}

QString Text(const json::object& object, std::string_view key) {
    const json::value* value = object.if_contains(key);
    if (!value) return {};
    // Gives 12 as "12" and true as "true"; null, lists and objects end up as empty text.
    if (value->is_number() || value->is_bool()) return QString::fromStdString(json::serialize(*value));
    QString text;
    FromJson(*value, text);
    return text;
}

QStringList Texts(const json::object& object, std::string_view key) {
    QStringList texts;
    if (const json::value* value = object.if_contains(key)) FromJson(*value, texts);
    return texts;
}

int Number(const json::object& object, std::string_view key, int otherwise) {
    bool valid = false;
    // Both 12 and "12" give 12, while "12a", an overflow or a missing key gives the fallback.
    const int number = Text(object, key).toInt(&valid);
    return valid ? number : otherwise;
}

const json::object& Child(const json::object& object, std::string_view key) {
    // Shared empty object, so calls can be chained without null checks. Otherwise the result
    // points into the argument, which must outlive it.
    static const json::object kNone;
    const json::value* value = object.if_contains(key);
    return value && value->is_object() ? value->get_object() : kNone;
}

json::value Parse(const QByteArray& text) {
    json::error_code error;
    return json::parse(json::string_view(text.constData(), text.size()), error);
}

QByteArray Encode(const json::object& message) {
    QByteArray bytes;
    bool inString = false;
    bool escaped = false;
    for (const QChar character : QString::fromStdString(json::serialize(message))) {
        const char16_t code = character.unicode();
        if (code > '~' || (inString && (code == '{' || code == '}'))) {
            bytes += "\\u" + QByteArray::number(code, 16).rightJustified(4, '0');
        } else {
            bytes += char(code);
        }
        // Must use the flag left by the previous character, so it is updated afterwards. After two
        // backslashes it is false again, and a quote there does end the string.
        if (code == '"' && !escaped) inString = !inString;
        escaped = code == '\\' && !escaped;
    }
    return bytes;
}

}  // namespace standin::wire
