#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace standin {

struct SeatView {
    QString name;
    QStringList hand;
    QStringList played;
    QStringList discard;
    QStringList victory;
    int deckCount = 0;
    int attack = 0;
    int recruit = 0;
    int victoryPoints = 0;
    std::optional<int> prompt;  ///< The number of the question this seat has to answer.
};

/// A copy of what lies on the table, by card name, to compare with a client's board.
struct MatchView {
    bool started = false;
    int turn = 0;  ///< The seat whose turn it is.
    int turnNumber = 0;
    QString mastermindName;
    int mastermind = 0;
    int scheme = 0;
    int tacticsLeft = 0;
    int twists = 0;
    int score = 0;
    int heroDeckCount = 0;
    int villainDeckCount = 0;
    QStringList city;  ///< Five spaces; an empty one is "".
    QStringList hq;
    QStringList escaped;
    QStringList knockedOut;
    QList<bool> canAttack;   ///< For the seat on turn: five spaces, then the mastermind.
    QList<bool> canRecruit;  ///< Five HQ slots, then three piles.
    QList<SeatView> seats;
    int cardCount = 0;  ///< Every card in the match, wherever it lies, less those that schemes and cheats made.
};

}  // namespace standin
