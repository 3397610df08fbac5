#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QStringList>

/// What the client writes to its sockets, both connections in the one order it writes them, each message as compact
/// JSON; and the check of a road against what it must send, must not send, and leaves on screen.
///
/// A fixture holds one, and calls Listen() once the client runs.
class SentInOrder {
public:
    /// What a road must put on the wire. An entry that is a JSON object is a whole message, in whatever spacing it is
    /// written; any other text is a part of one.
    struct Sends {
        /// In this order, among whatever else goes out.
        QStringList inOrder;
        /// Parts that no message may hold.
        QStringList notSent = {};
        /// In any order.
        QStringList anywhere = {};
        /// Whole messages are compared byte for byte with what the client wrote, blanks and all.
        bool asWritten = false;
    };
    /// Where a road ends.
    struct Sight {
        /// Texts that must be in sight, and those that must no longer be.
        QStringList shown = {};
        QStringList gone = {};
        /// Unset when the road does not say; "" for none.
        std::optional<QString> menu = {};
        std::optional<QString> modal = {};
    };
    /// How a fixture looks at its screen.
    struct Look {
        /// Whether the text is in sight, waiting for it as long as the fixture wants.
        std::function<bool(const QString&)> shows;
        /// Whether it is in sight now; `shows` when unset.
        std::function<bool(const QString&)> showsNow = {};
        std::function<QString()> menu = {};
        std::function<QString()> modal = {};
    };

    SentInOrder() = default;
    SentInOrder(const SentInOrder&) = delete;
    SentInOrder& operator=(const SentInOrder&) = delete;
    ~SentInOrder();

    /// From now on, on the client's network as it runs now.
    void Listen();
    /// For a fixture's every frame: listens from the first on which the client's network is up, so as to miss none
    /// of what a launch sends.
    void ListenOnceUp();
    qsizetype Mark() const { return sent_.size(); }
    QStringList Since(qsizetype mark) const { return sent_.mid(mark); }
    /// The same messages as the client wrote them.
    QStringList AsWrittenSince(qsizetype mark) const { return written_.mid(mark); }

    /// The text of a JSON object written compactly; any other text as it stands.
    static QString Compact(const QString& text);
    /// Fails, each miss on its own line and with all that was sent, where `sent` does not meet `expected`.
    static void Expect(const QStringList& sent, const Sends& expected);
    /// Fails where the screen does not end as `expected` says.
    static void Expect(const Sight& expected, const Look& look);

private:
    QObject owner_;
    QStringList sent_, written_;
    bool listening_ = false;
};
