#pragma once

#include <QList>
#include <list>

#include "standin/Topic.h"
#include "standin/match/MatchSetup.h"

namespace standin {

/// The matches that a player sets up and starts: alone, with invited friends, or at a tournament table.
class Lobbies : public Topic {
public:
    using Topic::Topic;

    /// A lobby for one, which the client starts by itself as soon as it hears of it.
    void OpenSolo(const Request& request, const MatchSetup& setup);

private:
    enum class Kind { Solo, Friends, Table };
    struct Lobby {
        Kind kind;
        QString id;
        MatchSetup setup;
        Account* host;
        QList<Account*> seats;  ///< Null is a bot.
        QList<const Account*> invited;
    };

    std::vector<Route> Routes() const override;
    void OnSignedOut(Account& account, Link link) override;
    void OnWithdrawn(Account& account) override;

    void Create(const Request& request);
    void CreateTable(const Request& request);
    void LookUpTable(const Request& request);
    void Invite(const Request& request);
    void Join(const Request& request);
    void SetOrder(const Request& request);
    void Leave(const Request& request);
    void Start(const Request& request);

    void Open(const Request& request, Kind kind, const MatchSetup& setup);
    void SendSettings(const Lobby& lobby, const Request& request);
    void AnnounceSeats(const Lobby& lobby);
    Lobby* WithId(const QString& id);
    Lobby* Holding(const Account& account);
    Lobby* HostedBy(const Account& account);
    QString NewId();

    std::list<Lobby> lobbies_;
};

}  // namespace standin
