#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace standin {

/// What one seat did in a match, for the results screen and for quests.
struct SeatStats {
    int mostCardsDrawn = 0;
    int mostCardsPlayed = 0;
    int mostAttack = 0;
    int mostRecruit = 0;
    int combos = 0;
    int cardsPlayed = 0;
    int tacticsDefeated = 0;
    int heroesRecruited = 0;
    int villainsDefeated = 0;
    int villagersRescued = 0;
    int cardsKnockedOut = 0;
    int woundsHealed = 0;
    int attackMade = 0;
    int recruitMade = 0;
    int attackSpent = 0;
    int recruitSpent = 0;
};

struct SeatOutcome {
    QString name;
    int place = 0;  ///< 0 for the most victory points.
    int victoryPoints = 0;
    bool quit = false;
    bool usedPowerUp = false;
    SeatStats stats;
};

enum class Verdict { Win, Loss, Tie, Abandoned };

/// How a match ended.
struct MatchOutcome {
    Verdict verdict = Verdict::Abandoned;
    QString reason;
    int score = 0;  ///< 0 to 100.
    int turns = 0;
    QList<SeatOutcome> seats;
};

}  // namespace standin
