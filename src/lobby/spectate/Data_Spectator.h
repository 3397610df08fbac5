#pragma once

#include <boost/describe/class.hpp>

#include "engine/core/Component.h"

/// A match that can be watched.
struct SpectatorActiveGameData {
    List<QString> usernames;
    int matchId = 0;
    QString gameType;
    int mastermind = 0, scheme = 0, spectators = 0;
    /// In an update: the match has left the list.
    bool leave = false;
};
BOOST_DESCRIBE_STRUCT(SpectatorActiveGameData, (),
                      (usernames, matchId, gameType, mastermind, scheme, spectators, leave))

struct SpectatorData {
    List<SpectatorActiveGameData> games;
};
BOOST_DESCRIBE_STRUCT(SpectatorData, (), (games))

/// Holds the list of running matches, and sends a spectator's requests.
class Data_Spectator : public Component {
    Q_OBJECT
    QML_ELEMENT
public:
    static inline Ref<Data_Spectator> Reference;

    SpectatorData activeGameData;

    /// The server lists only "all"; any other type sends nothing.
    Q_INVOKABLE void GetActiveGames(const QString& gameType);
    /// Asks the player first.
    Q_INVOKABLE void ViewGame(int matchId);
    Q_INVOKABLE void ConfirmViewGame(int matchId);
    /// Ends the server's updates of the list.
    Q_INVOKABLE void LeaveSpectatorMode();

protected:
    void OnCreated() override { Reference = this; }
};
