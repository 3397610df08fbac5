#pragma once

#include <QStringList>
#include <optional>
#include <vector>

/// Finds the JSON objects in a stream that has neither lengths nor separators. A message ends where its braces,
/// counted outside strings, balance. No character is looked at more than twice, however the stream is cut.
class MessageFramer {
public:
    /// A whole message, or nothing for a stretch of the stream that belongs to no message.
    using Frame = std::optional<QString>;

    /// Takes the next read and gives what it completes, in stream order.
    std::vector<Frame> Feed(const QString& read);

    /// The beginning of a message whose end has not arrived.
    QString Held() const { return held_.join(QString()); }
    void Reset() { *this = {}; }

private:
    /// How far into a message the text seen so far is.
    struct Nesting {
        /// Walks on from `from`; gives the position after the message's last brace, or -1 if the text ends first.
        qsizetype FindEnd(QStringView text, qsizetype from);

        qsizetype depth = 0;
        bool inString = false;
        bool escaped = false;
    };

    static bool IsWholeMessage(const QString& read);

    /// Kept as it was read and joined once, so that a long message is not copied as it grows.
    QStringList held_;
    Nesting nesting_;
};
