/*
 * Reads command lines from standard input, runs each against the interface through a Driver, and
 * prints one compact JSON object for it. Serve owns the loop: it lets a frame pass, collects input
 * without blocking, cuts off a line and hands it to Answer, which splits it into words and calls
 * Run. Errors are thrown from wherever they are found and become an "error" answer in Answer, so a
 * bad command does not end the session. Waiting runs a nested event loop, so frames go on
 * meanwhile.
 */
#include "devtools/console/Console.h"

#include <poll.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQuickWindow>
#include <cstdio>

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "foundation/shell/Menu.h"

namespace {

using Words = QStringList;

/// Splits at blanks, honouring quotes and backslashes as a shell does.
Words Split(const QString& line) {
    // An unset word means none has begun, while "" begins one that stays empty, so an empty
    // argument can be given. The line type "a b"c 'd\e' yields three words: type, then a bc, since
    // a closing quote does not end the word, then d\e, since a backslash is plain inside single
    // quotes. Elsewhere a backslash takes the next character literally, and at the end of the line
    // it stands for itself.
    Words words;
    std::optional<QString> word;
    QChar quote;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar next = line[i];
        if (quote.isNull() && next.isSpace()) {
            if (word) words.append(*std::exchange(word, {}));
            continue;
        }
        if (!word) word = "";
        if (next == quote) {
            quote = {};
        } else if (quote.isNull() && (next == '"' || next == '\'')) {
            quote = next;
        } else {
            *word += next == '\\' && quote != '\'' && i + 1 < line.size() ? line[++i] : next;
        }
    }
    if (!quote.isNull()) throw StepError("a quote is not closed");
    if (word) words.append(*word);
    return words;
}

float SecondsOf(const QString& word) {
    bool isNumber = false;
    const float seconds = word.toFloat(&isNumber);
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused along with negative numbers.
    if (!isNumber || !(seconds >= 0)) throw StepError('"' + word + "\" is not a number of seconds");
    return seconds;
}

/// A word that is not JSON stands for itself.
QVariant ValueOf(const QString& word) {
    // The brackets let a bare value parse as an array's element: 12 becomes [12] and gives a
    // number. abc fails to parse and leaves an empty array, and 1,2 gives two elements, so both
    // stay text.
    const QJsonArray parsed = QJsonDocument::fromJson('[' + word.toUtf8() + ']').array();
    return parsed.size() == 1 ? parsed[0].toVariant() : word;
}

QJsonValue ToJson(const QVariant& value) {
    // Lists are taken apart here so that objects and vectors inside them get the same treatment as
    // single ones.
    if (value.typeId() == QMetaType::QVariantList) {
        QJsonArray elements;
        for (const QVariant& element : value.toList()) elements.append(ToJson(element));
        return elements;
    }
    if (value.typeId() == QMetaType::QVector2D || value.typeId() == QMetaType::QVector3D) {
        // A QVector2D is widened, so either kind gives three numbers, with z as 0 for the flat
        // one.
        const QVector3D vector =
            value.typeId() == QMetaType::QVector3D ? value.value<QVector3D>() : QVector3D(value.value<QVector2D>());
        return QJsonArray{vector.x(), vector.y(), vector.z()};
    }
    const QObject* object = value.value<QObject*>();
    if (!object) return QJsonValue::fromVariant(value);
    return QJsonObject{{"class", ClassOf(object)}, {"name", object->objectName()}};
}

QJsonObject DescribeScreen(const Driver& driver) {
    QJsonArray items;
    for (const ScreenItem& item : driver.Items()) {
        const QRect rect = item.rect.toRect();
        items.append(QJsonObject{{"name", item.name},
                                 {"text", item.text},
                                 {"clickable", item.clickable},
                                 {"x", rect.x()},
                                 {"y", rect.y()},
                                 {"width", rect.width()},
                                 {"height", rect.height()}});
    }
    // Without a Menu both states are empty text, so the answer has the same keys either way.
    const auto menu = Menu::Reference;
    return {{"menu", menu ? menu->GetCurrentMenuState() : ""},
            {"modal", menu ? menu->GetCurrentModalState() : ""},
            {"items", items}};
}

void SaveShot(const QString& file) {
    if (!Screen::Window()->grabWindow().save(file)) throw StepError("cannot write " + file);
}

QJsonObject CallMethod(const Words& words) {
    QVariantList arguments;
    // A word starting with a brace is passed on as text, so a method that takes a JSON string gets
    // it unparsed; [1,2] or true arrives as a list or a boolean.
    for (const QString& word : words.mid(1)) arguments.append(word.startsWith('{') ? word : ValueOf(word));
    return {{"value", ToJson(Driver::Call(words[0], arguments))}};
}

/// False when the program is quitting.
bool WaitInRealTime(float seconds) {
    // The listener leaves the loop with 1, while a quitting program ends it with another code,
    // which tells the two apart. With 0 seconds it returns at the end of the next frame.
    QEventLoop loop;
    const double end = Clock::Time() + seconds;
    FrameLoop::onFrameEnd.AddListener(&loop, [&] {
        if (Clock::Time() >= end) loop.exit(1);
    });
    return loop.exec() == 1;
}

/// Adds what has arrived on standard input without waiting; false at its end.
bool ReadInput(QByteArray& pending) {
    // A timeout of 0 makes poll return at once, and read is called only when it will not block.
    // One call takes at most 4096 bytes, so a longer line gathers in pending over several rounds.
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0) return true;
    char bytes[4096];
    const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) pending.append(bytes, count);
    return count > 0;
}

}  // namespace

QJsonObject Console::Run(const QString& command, const QStringList& words) {
    constexpr int kOneOrMore = -1;
    struct Command {
        const char* name;
        int argumentCount;
        std::function<void()> run;
    };
    QJsonObject result;
    const Command commands[] = {
        {"screen", 0, [&] { result = DescribeScreen(driver_); }},
        {"click", 1, [&] { driver_.Click(words[0]); }},
        {"double-click", 1, [&] { driver_.DoubleClick(words[0]); }},
        {"hold", 2, [&] { driver_.Hold(words[0], SecondsOf(words[1])); }},
        {"drag", 2, [&] { driver_.Drag(words[0], words[1]); }},
        {"type", kOneOrMore, [&] { driver_.Type(words.join(' ')); }},
        {"key", 1, [&] { driver_.Key(words[0]); }},
        {"wait", 1, [&] { driver_.Wait(SecondsOf(words[0])); }},
        {"shot", 1, [&] { SaveShot(words[0]); }},
        {"quit", 0, [&] { quit_ = true; }},
        {"get", 1, [&] { result["value"] = ToJson(Driver::Get(words[0])); }},
        {"set", 2, [&] { Driver::Set(words[0], ValueOf(words[1])); }},
        {"call", kOneOrMore, [&] { result = CallMethod(words); }},
    };
    for (const Command& known : commands) {
        if (command != known.name) continue;
        // Checked before run, because the lambdas index words without looking: "drag" with one
        // word throws here and never reaches words[1].
        if (known.argumentCount == kOneOrMore ? words.isEmpty() : words.size() != known.argumentCount) {
            throw StepError("wrong number of arguments for " + command);
        }
        known.run();
        return result;
    }
    throw StepError("unknown command \"" + command + '"');
}

QByteArray Console::Answer(const QString& line) {
    QJsonObject answer;
    try {
        // For a line without words value(0) gives an empty command, which Run reports as unknown,
        // where words[0] would be out of range.
        const Words words = Split(line);
        answer = Run(words.value(0), words.mid(1));
        answer["ok"] = true;
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

void Console::Serve() {
    bool running = true;
    // Once a wait finds the program quitting, running stays false and later waits return at once
    // instead of entering a new loop.
    Driver driver([&](float seconds) { running = running && WaitInRealTime(seconds); });
    Console console(driver);
    QByteArray pending;
    // Goes on after the end of input while pending still holds text, so piped commands that
    // arrived in one read are all answered, unless one of them quits.
    for (bool more = true; running && !console.quit_ && (more || !pending.isEmpty());) {
        driver.Wait(0);
        more = more && ReadInput(pending);
        const qsizetype end = pending.indexOf('\n');
        if (end < 0 && more) continue;

        // After the end of input a last line needs no newline: of "screen\nquit", the first is cut
        // at the newline and the second is whatever remains.
        const QByteArray line = pending.left(end < 0 ? pending.size() : end).trimmed();
        pending.remove(0, end < 0 ? pending.size() : end + 1);
        if (line.isEmpty()) continue;
        std::puts(console.Answer(QString::fromUtf8(line)).constData());
        // Standard output to a pipe is buffered in blocks, so without the flush a reader would
        // keep waiting for its answer.
        std::fflush(stdout);
    }
    QCoreApplication::quit();
}
