/*
 * Writes random JSON messages and scraps of them, with every choice drawn from one seeded
 * generator. Next picks the kind of piece; whole and cut messages come from Message, which either
 * builds a record from an id and random fields or sends a learned message through Reshaped. Value
 * calls itself for lists and objects and leaves the rest to Number and Text. Learn adds to the
 * shapes and names that the others pick from, so the pieces depend on what was learned, and when,
 * as well as on the seed.
 */
#include "storm/StormMessages.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

namespace {

namespace json = boost::json;

// From this depth on Value writes text where it would have opened a list or an object, which ends
// the recursion. Fields start at depth 1, so Value nests at most four containers in one of them.
constexpr int kDeepest = 5;
constexpr int kShapesKept = 400;

/// Quoted and escaped as JSON wants it. Escapes already in the text stay as they are.
QByteArray Quote(QByteArrayView raw) {
    QByteArray quoted = "\"";
    for (const char c : raw) {
        if (c == '"') {
            quoted += "\\\"";
        } else if (quint8(c) < 0x20) {
            quoted += QByteArray("\\u00") + QByteArray::number(quint8(c), 16).rightJustified(2, '0');
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

// Values that tend to be where handlers go wrong: the edges of every integer type, and numbers no type holds.
const char* const kNumbers[] = {"0",
                                "-1",
                                "1",
                                "2",
                                "5",
                                "-2147483648",
                                "2147483647",
                                "2147483648",
                                "4294967295",
                                "4294967296",
                                "-9223372036854775808",
                                "9223372036854775807",
                                "18446744073709551615",
                                "99999999999999999999999999999",
                                "1e308",
                                "-1e308",
                                "1e999",
                                "-1e999",
                                "0.5",
                                "-0.0",
                                "1e-320",
                                "3.4028236e38",
                                "-7.25"};

// Written as they go on the wire, escapes included.
const char* const kHostileTexts[] = {
    "<b>bold</b><i>",
    "<color=#zzzzzz>no colour",
    "<color=#ff0000ff>",
    "<sprite=2147483647>",
    "<sprite=-1>",
    "<img src='http://127.0.0.1:9/a.png'>",
    "<a href='http://127.0.0.1:9/'>link</a>",
    "&lt;&amp;&#0;&#x110000;",
    "%s%s%s%n%x",
    "%1 %2 %3",
    "{0} {}",
    "'; DROP TABLE players; --",
    "../../../../../../etc/passwd",
    "/dev/zero",
    "qrc:/standin/catalogue.json",
    "file:///etc/passwd",
    "Slides/../../../../x",
    "C:\\\\Windows\\\\win.ini",
    "javascript:alert(1)",
    "\\u0000\\u0000",
    "\\ud800",
    "\\udfff\\ud800x",
    "\\uffff\\ufffe",
    "\\u202eright to left",
    "e\\u0301\\u0301\\u0301\\u0301",
    "\\n\\r\\t\\b\\f",
    "\\\\\\\"",
    "}{",
    "{\\\"messageId\\\":\\\"genericMessage\\\",\\\"title\\\":\\\"inner\\\"}",
    "{{{{",
    "}}}}",
    "pingTest PingTest endPrompt playCard",
    "-1",
    "NaN",
    "Infinity",
    "true",
    "null",
    "0x7fffffff",
    "\xc3\xbc\xc3\xb1\xc3\xaf \xe2\x9c\x93 \xf0\x9f\x82\xa1",
    "\xff\xfe\xc0\x80",
    "",
    " ",
};

const char* const kStrayPieces[] = {"{", "}", "}{", "[", "]", ",", ":", "\"", "{\"", "\"}", "}}", "{{", "\\", "\n"};

// As they go between the quotation marks.
const char* const kHostileKeys[] = {"", "messageId", "__proto__", "constructor", "a\\\"b", "\\u0000", "k\xc3\xa9y"};

}  // namespace

// Each id serves both as a message id and as a field name. Neither list may be empty, since Pick
// takes a remainder by the size.
StormMessages::StormMessages(quint32 seed, const QStringList& ids, const QStringList& addresses) : random_(seed) {
    for (const QString& id : ids) {
        ids_.append(id.toUtf8());
        keys_.append(id.toUtf8());
        knownKeys_.insert(id.toUtf8());
    }
    for (const QString& address : addresses) addresses_.append(address.toUtf8());
}

void StormMessages::Learn(const QByteArray& message) {
    json::error_code error;
    json::value value = json::parse(std::string_view(message.data(), message.size()), error);
    if (error || !value.is_object()) return;
    // Every key at every depth.
    std::vector<const json::value*> open = {&value};
    // The open pointers lead into value, so it may be moved into shapes_ only after this walk is
    // done.
    while (!open.empty()) {
        const json::value* next = open.back();
        open.pop_back();
        if (const json::object* object = next->if_object()) {
            for (const auto& [key, inner] : *object) {
                const QByteArray name(key.data(), qsizetype(key.size()));
                // Each new name is added once, so that a field found in many messages is not
                // picked more often than a rare one.
                if (!knownKeys_.contains(name)) {
                    knownKeys_.insert(name);
                    keys_.append(name);
                }
                open.push_back(&inner);
            }
        } else if (const json::array* array = next->if_array()) {
            for (const json::value& inner : *array) open.push_back(&inner);
        }
    }
    // Only the shapes are limited; the names of later messages are still learned.
    if (shapes_.size() < kShapesKept) shapes_.append(std::move(value));
}

QByteArray StormMessages::Next(Kind& kind) {
    // Of 100 pieces about 72 are whole messages, 12 cut short, 10 stray braces and 6 stray bytes.
    const int roll = Roll(100);
    if (roll < 72) {
        kind = Kind::Message;
        return Message();
    }
    if (roll < 84) {
        kind = Kind::CutShort;
        const QByteArray whole = Message();
        // Leaves at least one byte and drops at least one: 20 bytes become 1 to 19. A message has
        // at least its two braces, so Roll never gets zero here.
        return whole.left(1 + Roll(int(whole.size()) - 1));
    }
    QByteArray piece;
    if (roll < 94) {
        kind = Kind::StrayBraces;
        for (int count = 1 + Roll(12); count > 0; --count) piece += Pick(kStrayPieces);
        return piece;
    }
    kind = Kind::StrayBytes;
    for (int count = 1 + Roll(64); count > 0; --count) piece += char(Roll(256));
    return piece;
}

QByteArray StormMessages::Message() {
    // Without shapes the chance is not drawn at all, so learning a first message changes the
    // course of the same seed.
    if (!shapes_.isEmpty() && Chance(45)) return Reshaped(Pick(shapes_), 0);
    const QByteArray id = Id();
    QByteArray message = "{\"messageId\":" + id;
    // Most records have a flag named after their id.
    if (id.startsWith('"') && Chance(80)) message += ',' + id + ':' + Value(1, id.mid(1, id.size() - 2));
    for (int count = Roll(7); count > 0; --count) {
        const QByteArray key = Key();
        message += ",\"" + key + "\":" + Value(1, key);
    }
    return message + '}';
}

QByteArray StormMessages::Id() {
    const int roll = Roll(100);
    if (roll < 92) return Quote(Pick(ids_));
    if (roll < 96) return Quote(Pick(ids_).toUpper());
    // Starting at the greatest depth, this can be a literal, a number or a text, but not a list or
    // an object.
    return Value(kDeepest);
}

QByteArray StormMessages::Value(int depth, const QByteArray& key) {
    const int roll = Roll(100);
    if (roll < 7) return "null";
    if (roll < 17) return Chance(50) ? "true" : "false";
    if (roll < 42) return Number();
    // Below the limit 30 in 100 values are text, at the limit 58, as the shares of lists and
    // objects fall to it.
    if (roll < 72 || depth >= kDeepest) return Text(key);
    QByteArray value;
    if (roll < 86) {
        // Now and then a long list, as of a collection.
        const int count = Chance(4) ? 200 + Roll(2000) : Roll(7);
        for (int element = 0; element < count; ++element) {
            if (element > 0) value += ',';
            // Long lists have 200 to 2199 elements and hold only integers from -5 to 294. Nested
            // values in so many places would multiply the size.
            value += count > 100 ? QByteArray::number(Roll(300) - 5) : Value(depth + 1, key);
        }
        return '[' + value + ']';
    }
    for (int count = Roll(6); count > 0; --count) {
        if (!value.isEmpty()) value += ',';
        const QByteArray inner = Key();
        value += '"' + inner + "\":" + Value(depth + 1, inner);
    }
    return '{' + value + '}';
}

QByteArray StormMessages::Number() {
    if (Chance(60)) return Pick(kNumbers);
    // Half of the remaining 40 percent: 20 in 100 numbers lie between -5 and 34, and 20 are spread
    // over all 32-bit integers.
    if (Chance(50)) return QByteArray::number(Roll(40) - 5);
    return QByteArray::number(qint32(random_()));
}

QByteArray StormMessages::Text(const QByteArray& key) {
    // The game server's address is dialled.
    if (key == "server") return Quote(Pick(addresses_));
    const int roll = Roll(100);
    // These texts are escaped already. Quote would put a second backslash into \" and so end the
    // string early.
    if (roll < 35) return '"' + QByteArray(Pick(kHostileTexts)) + '"';
    if (roll < 40) {
        const QByteArray word = Chance(50) ? QByteArray("Stormy ") : QByteArray(Pick(kHostileTexts));
        // Repeats the word to a little over 1 KiB at least and about 65 KiB at most: 1024 / 7 + 1
        // = 147 times "Stormy " is 1029 bytes. The max keeps the empty text from dividing by zero;
        // it stays empty.
        return '"' + word.repeated(1 + (1024 + Roll(64 * 1024)) / std::max<qsizetype>(1, word.size())) + '"';
    }
    if (roll < 55) return Quote(Pick(keys_));
    QByteArray text;
    for (int count = Roll(40); count > 0; --count) text += char(' ' + Roll(95));
    // Quote leaves backslashes alone, so a random one could start an invalid escape and spoil the
    // whole message.
    return Quote(text.replace('\\', '/'));
}

QByteArray StormMessages::Key() {
    const int roll = Roll(100);
    if (roll < 85) return Pick(keys_);
    // Keys are returned without quotation marks, which the callers add; these are already escaped.
    if (roll < 93) return QByteArray(Pick(kHostileKeys));
    QByteArray word;
    for (int count = 1 + Roll(12); count > 0; --count) word += char('a' + Roll(26));
    return Chance(10) ? word.repeated(60) : word;
}

QByteArray StormMessages::Reshaped(const json::value& value, int depth, const QByteArray& key) {
    // The outermost object is always kept. Further in, a replaced list or object goes with all
    // that it holds.
    if (depth > 0 && Chance(20)) return Value(depth, key);
    if (const json::object* object = value.if_object()) {
        QByteArray text;
        for (const auto& [name, inner] : *object) {
            const QByteArray field(name.data(), qsizetype(name.size()));
            text += (text.isEmpty() ? "" : ",") + Quote(field) + ':';
            // The id has two chances to change, here and in the call for the inner value: 0.85 *
            // 0.80 leaves it as learned in 68 of 100 messages.
            text += field == "messageId" && depth == 0 && Chance(15) ? Id() : Reshaped(inner, depth + 1, field);
        }
        if (Chance(15)) text += (text.isEmpty() ? "\"" : ",\"") + Key() + "\":" + Value(depth + 1);
        return '{' + text + '}';
    }
    if (const json::array* array = value.if_array()) {
        QByteArray text;
        for (const json::value& inner : *array) text += (text.isEmpty() ? "" : ",") + Reshaped(inner, depth + 1, key);
        return '[' + text + ']';
    }
    // Other values go out as learned; serialize adds the quotation marks and escapes of strings
    // itself.
    const std::string plain = json::serialize(value);
    return QByteArray(plain.data(), qsizetype(plain.size()));
}
