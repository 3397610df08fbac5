#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace standin {

/// Who sits in a seat, and the cosmetics that the table shows for them.
struct SeatSetup {
    QString name;  ///< Unique at the table: a client finds its seat by its display name.
    bool bot = false;
    int cardBack = 10000;
    int gameBoard = 30000;
    int avatar = 70000;
    int avatarFrame = 0;
    int attackEffect = 0;
    int recruitEffect = 0;
    int level = 1;
    int prestige = 0;
    QList<int> emotes;
};

/// The kinds of match, numbered as in the queue and lobby requests.
enum class LobbyType { Quick = 0, Private = 1, Gauntlet = 2, AdvancedSolo = 3, Solo = 4 };

/// Decks listed card by card, as the level editor makes them. An empty list keeps the usual deck.
struct CustomDecks {
    QStringList villainDeck;
    QStringList heroDeck;
    QStringList startingDeck;
    // The piles beside the decks. 0 keeps the usual number.
    int villagerStack = 0;
    int woundStack = 0;
    int officers = 0;        ///< The officer's pile, which the level editor calls the mayors.
    int startingTwists = 0;  ///< Scheme twists that count as resolved before the first turn.
};

/// Makes a match short or foreseeable, for tests. Cards are listed by name.
struct MatchRig {
    bool stacked = false;   ///< The custom decks and `tactics` start unshuffled, with the first card on top.
    QStringList tactics;    ///< Replaces the mastermind's four.
    bool seatBonus = true;  ///< Later seats draw extra cards and discard down before the first turn.
};

/// Everything that decides a match. Equal set-ups and equal requests give equal matches.
struct MatchSetup {
    int matchId = 0;
    std::uint32_t seed = 0;
    QList<SeatSetup> seats;  ///< One to five; seat 0 begins.
    LobbyType lobbyType = LobbyType::Solo;
    QString gameType = "training";

    /// Server numbers. Without one, or with an unknown one, the seed chooses.
    std::optional<int> mastermind;
    std::optional<int> scheme;

    /// Display names of the chosen groups. Unknown names are skipped and the seed fills the gaps.
    QStringList heroes;
    QStringList villains;
    QStringList henchmen;
    QStringList allies;
    bool specialVillagers = false;
    CustomDecks customDecks;
    MatchRig rig;

    int turnSeconds = 120;
    int promptSeconds = 30;
    double botPauseSeconds = 1.5;  ///< Lets people follow the bots; 0 also stops waiting for animations.

    bool campaign = false;
    int energy = 0;
    QList<int> starScores{50, 70, 85};
    bool powerUps = false;
    bool allowCheats = false;
};

}  // namespace standin
