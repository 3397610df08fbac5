#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <random>
#include <stdexcept>

#include "standin/Options.h"
#include "standin/Router.h"
#include "standin/accounts/AccountStore.h"

class QTcpServer;

namespace standin {

class Website;

/// The master server, the game server and the website in one object. Its sockets run on the caller's event loop,
/// and its time moves only in `Tick`, so a test can run it in process under a stepped clock.
class Server {
public:
    explicit Server(Options options = {});
    ~Server();

    /// Opens the three ports. Gives the reason when it cannot, and an empty text when all is well.
    [[nodiscard]] QString Listen();
    /// What a client takes as `--server`.
    QString BaseUrl() const;

    void Tick(double seconds);
    /// Seconds since 1970 on the stand-in's own clock.
    qint64 Now() const { return qint64(now_); }

    /// True while something waits to be accepted, read or written on this side of any socket.
    bool Busy() const;
    /// Grows with every connection and every read. The line is quiet once a turn of the event loop leaves this as it
    /// was and the server is not busy.
    quint64 Activity() const { return activity_; }

    /// Cuts the present connections of one kind, without a word.
    void Drop(Link link);
    /// Leaves the present connections of one kind open but dead. New ones work.
    void Silence(Link link);
    /// Answers, in the order in which they came, the requests that `Faults::holdAnswers` held back. Those of a
    /// connection that has gone since are dropped.
    void AnswerHeld();

    /// Does nothing when the player is not connected there.
    void Send(const Account& account, Link link, const boost::json::object& message);
    /// Writes the bytes as they are on every present connection of one kind, signed in or not: what a broken or
    /// hostile server might send.
    /// Says on how many it did.
    int Write(Link link, QByteArrayView bytes);
    bool IsOnline(const Account& account, Link link = Link::Master) const;
    QList<Account*> Online(Link link = Link::Master) const;

    template <class T>
    T& Get() const {
        for (const auto& topic : topics_)
            if (T* found = dynamic_cast<T*>(topic.get())) return *found;
        throw std::logic_error("The topic is not listed in Topics.cpp");
    }

    /// Calls one of `Topic`'s hooks on every topic.
    template <class Hook, class... Arguments>
    void Tell(Hook hook, Arguments&&... arguments) {
        for (const auto& topic : topics_) (*topic.*hook)(arguments...);
    }

    /// One of 0 to `count` - 1, repeatable by the seed.
    int Roll(int count) { return int(random_() % count); }

    const Options options;
    Faults faults;
    AccountStore accounts;

private:
    void Accept(QTcpServer& listener, Link link);
    void Read(Connection& connection);
    void Answer(Connection& connection, const boost::json::object& request);
    void SignIn(Connection& connection, const boost::json::object& request);
    void SignOut(Connection& connection);
    Connection* Find(const Account& account, Link link) const;

    struct HeldRequest {
        Connection* connection;
        boost::json::object request;
    };

    double now_;
    std::vector<HeldRequest> held_;
    quint64 activity_ = 0;
    std::mt19937 random_;
    std::vector<std::unique_ptr<Topic>> topics_;
    Router router_;
    std::vector<std::unique_ptr<Connection>> connections_;
    std::unique_ptr<Website> website_;
    std::unique_ptr<QTcpServer> master_;
    std::unique_ptr<QTcpServer> game_;
};

}  // namespace standin
