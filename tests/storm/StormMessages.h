#pragma once

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <boost/json/value.hpp>
#include <random>

/// The pieces of a hostile stream, repeatable by the seed: messages of the given ids with fields of random types and
/// sizes, messages cut short, stray braces and stray bytes. Messages that a real server sent (`Learn`) lend their
/// shapes and their field names.
///
/// No text it writes names a host outside loopback: the one field that a client dials, the game server's address,
/// gets only the addresses it is given.
class StormMessages {
public:
    enum class Kind { Message, CutShort, StrayBraces, StrayBytes };

    StormMessages(quint32 seed, const QStringList& ids, const QStringList& addresses);

    /// A whole message whose shape and field names become part of the storm.
    void Learn(const QByteArray& message);
    /// The next piece, and what it is.
    QByteArray Next(Kind& kind);

    int Shapes() const { return int(shapes_.size()); }

private:
    int Roll(int count) { return int(random_() % quint32(count)); }
    bool Chance(int percent) { return Roll(100) < percent; }
    template <class List>
    const auto& Pick(const List& list) {
        return list[Roll(int(std::size(list)))];
    }

    QByteArray Message();
    QByteArray Id();
    QByteArray Value(int depth, const QByteArray& key = {});
    QByteArray Number();
    QByteArray Text(const QByteArray& key);
    QByteArray Key();
    /// A real message with some of its values replaced, and perhaps under another id.
    QByteArray Reshaped(const boost::json::value& value, int depth, const QByteArray& key = {});

    std::mt19937 random_;
    QList<QByteArray> ids_;
    QList<QByteArray> addresses_;
    QList<QByteArray> keys_;
    QSet<QByteArray> knownKeys_;
    QList<boost::json::value> shapes_;
};
