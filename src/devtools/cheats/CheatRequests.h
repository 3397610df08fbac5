#pragma once

#include <QString>

#include "engine/json/Json.h"

/// The in-match cheats. The game server decides each; the client only asks.
namespace cheats {

// Fixed texts, sent as they stand: the first comma has no blank after it.
inline const QString kWin = R"({"cheats": true,"game": true, "gameOver": true})";
inline const QString kLose = R"({"cheats": true,"game": true, "gameOver": false})";
inline const QString kTie = R"({"cheats": true,"game": true, "tie": true})";
inline const QString kDerp = R"({"cheats": true,"game": true, "derp": true})";
inline const QString kSchemeTwist = R"({"cheats": true,"game": true, "forceSchemeTwist": true})";
inline const QString kBystander = R"({"cheats": true,"game": true, "forceBystander": true})";
inline const QString kMasterStrike = R"({"cheats": true,"game": true, "forceMasterStrike": true})";
inline const QString kAttackPoints = R"({"cheats": true,"game": true, "forceAttackPoints": true})";
inline const QString kRecruitPoints = R"({"cheats": true,"game": true, "forceRecruitPoints": true})";
inline const QString kVictoryPoints = R"({"cheats": true,"game": true, "forceVictoryPoints": true})";
inline const QString kDrawVillain = R"({"cheats": true,"game": true, "forceDrawVillain": true})";
inline const QString kAmbush = R"({"cheats": true,"game": true, "forceAmbush": true})";
inline const QString kDestroyCity = R"({"cheats": true, "game": true, "forceDestroyCity": true})";

/// Draws the named villain; the name is written as JSON string content.
QString DrawNamedVillain(const QString& cardName);

}  // namespace cheats

/// Takes a card from a place of the board, or fetches one from a deck, into a hand.
struct ForceMoveCard {
    bool cheats = true;
    bool game = true;
    QString forceMoveCard = "true";
    /// "hq", "city", "villain deck" or "hero deck".
    QString from;
    QString to;
    /// The slot; -1 for a deck.
    int cardIndex = -1;
    QString cardName;
    /// Fetches a card of this type or group in place of a named one.
    QString cardType;
    QString cardGroup;

    ForceMoveCard() = default;
    explicit ForceMoveCard(QString from) : from(std::move(from)) {}
    ForceMoveCard(QString from, QString cardName, int cardIndex)
        : from(std::move(from)), cardIndex(cardIndex), cardName(std::move(cardName)) {}

    void Reset() { *this = ForceMoveCard(); }
    bool isDeck() const { return cardIndex == -1 && cardName.isEmpty(); }
};
BOOST_DESCRIBE_STRUCT(ForceMoveCard, (),
                      (cheats, game, forceMoveCard, from, to, cardIndex, cardName, cardType, cardGroup))

/// A card of the hero deck for a chosen player.
struct MoveCardSend {
    bool cheats = true;
    bool game = true;
    QString forceMoveCard = "true";
    QString from, to;
    int cardIndex = 0;
    QString cardName, cardType, cardGroup;
    /// Who receives the card.
    int player = -1;
};
BOOST_DESCRIBE_STRUCT(MoveCardSend, (),
                      (cheats, game, forceMoveCard, from, to, cardIndex, cardName, cardType, cardGroup, player))

struct ForceDrawHero {
    bool cheats = false;
    bool game = false;
    bool forceDrawHero = false;
    QString cardName;
    int player = 0;
};
BOOST_DESCRIBE_STRUCT(ForceDrawHero, (), (cheats, game, forceDrawHero, cardName, player))
