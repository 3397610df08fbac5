#pragma once

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QTemporaryDir>
#include <deque>

#include "standin/Server.h"
#include "standin/wire/Json.h"

namespace standin::test {

using namespace wire;

class StandinTest;

/// One socket of a client, with what it has heard and not yet taken.
class Line {
public:
    Line(StandinTest& test, const QString& address);

    /// Writes the text and waits until the server has done with it.
    void Send(const QByteArray& text);
    /// The oldest message of an id; empty, and the test failed, when there is none.
    json::object Take(const QString& messageId);
    json::object TakeLast(const QString& messageId);
    json::object Ask(const QByteArray& text, const QString& messageId);
    int Count(const QString& messageId) const;

    QTcpSocket socket;
    QByteArray bytes;
    std::deque<json::object> heard;

private:
    StandinTest& test_;
    ObjectSplitter splitter_;
};

/// Both connections of a signed-in player.
struct Client {
    Account& account;
    Line master;
    Line game;
};

/// A stand-in on loopback addresses of this process's own.
class StandinTest : public testing::Test {
public:
    /// Runs the event loop until nothing is in flight.
    void Settle();

protected:
    StandinTest();

    void Restart();
    void Wait(double seconds);
    /// A GET, or a POST when there is a form. A status other than 200 reads as its number.
    QByteArray Fetch(const QString& path, const QByteArray& form = {});
    static QByteArray LoginText(const QString& name, const QString& token);
    /// Registers the name if it is new.
    std::unique_ptr<Client> SignIn(const QString& name);

    QTemporaryDir folder;
    Options options;
    std::unique_ptr<Server> server;
};

}  // namespace standin::test
