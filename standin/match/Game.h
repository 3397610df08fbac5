#pragma once

#include "standin/match/Audience.h"
#include "standin/match/Questions.h"
#include "standin/match/Script.h"
#include "standin/match/Table.h"

#include <set>

namespace standin::rules {

/// On whose behalf, and for which card, an effect runs.
struct Cause {
    int seat = 0;
    const Card* card = nullptr;
    int foe = 0;  ///< The card's id in the city, when it stands there.
};

/// How a fight came about, which decides what the clients can be shown of it.
enum class Blow {
    Paid,      ///< An ordinary attack.
    Marked,    ///< Free, and the player's client has marked the target.
    Unmarked,  ///< Free, and no client knows the target.
};

enum class Currency { Attack, Recruit };

/// The table in play: every change to it that the clients have to see. Turns, requests and card
/// effects are all built from these moves.
class Game {
public:
    Game(const CardLibrary& cards, MatchSetup matchSetup, MatchHost matchHost);

    const MatchSetup setup;
    const MatchHost host;
    Table table;
    Audience audience;
    Questions questions;

    double turnSecondsLeft = 0;
    bool playingAll = false;
    int cardsMade = 0;  ///< By schemes and cheats, out of nothing.

    /// Set as soon as the match is decided; nothing more is played after that.
    std::optional<Verdict> verdict;
    std::string reason;

    void Decide(Verdict decided, std::string why);

    /// Also notices that the scheme has succeeded.
    bool Decided();

    /// Called before each script: the clients have shown all that came before.
    void BeginScript() { cityQueued_ = false; }

    /// Sends what follows from the moves made: glows, strengths, points and progress.
    void Report();

    // Game.cpp: a seat's cards and points, and the Guild Hall.
    void Gain(int seat, Currency currency, int amount);
    void Spend(int seat, Currency currency, int amount);
    void ShowPoints(int seat);

    /// The top cards of a deck, the topmost first, after shuffling in the discard pile if need be.
    Pile Top(int seat, int count);
    int Draw(int seat, int count);
    void DiscardHand(int seat);

    /// Takes a card out of the hand for some pile other than the KO pile.
    const Card* TakeFromHand(int seat, int index);
    void AddToHand(int seat, const Card* card);
    void AddToDiscard(int seat, const Card* card, int copies = 1);
    void AddToVictory(int seat, const Pile& cards);
    void KnockOut(int seat, const std::string& zone, int index);
    void KnockOutTop(int seat);
    void RemoveFromPlayed(int seat, int index);
    const Card* Make(std::string_view name);

    /// The slot stays empty until RefillGuildHall.
    const Card* TakeFromGuildHall(int slot);
    int EmptiedSlot() const { return emptiedSlots_.empty() ? -1 : *emptiedSlots_.begin(); }
    void RefillGuildHall();

    // GameCity.cpp: the villain deck, the city and fights.
    /// Plays the top card of the villain deck. The draw that opens a turn also announces the turn.
    Script DrawVillain(bool opensTurn);
    Script Enter(const Card* card, bool opensTurn);
    Script DestroySpace();
    bool Capture(int place, int count);
    void MoveFoe(int from, int to);
    void ShowCity();

    /// These hand the spoils to the seat on turn and give the beaten foe, for Aftermath.
    Foe Defeat(int place, Blow blow);
    Foe DefeatTraitor(int slot);
    Script Aftermath(Foe beaten);
    Script Rescued(int seat, Pile villagers);

    // GameTurns.cpp
    Script Begin();
    Script PlayCard(int index);
    Script PlayAll();
    Script EndTurn(bool rest, bool timedOut);

    /// A recruit or an attack forfeits the turn's rest.
    void NoteAction();
    bool CanRest() const;

private:
    Script OpenTurn();
    void DealNewHand();
    void AnnounceDraw(const Card* card, bool opensTurn);
    Foe LetEscape(int space);
    Script AfterEscape(Foe runaway);
    void Collect(const Foe& beaten);
    json::object FightReport(const Foe& beaten, std::string_view type, int index) const;
    void ReportScore();

    /// The clients' city lags behind: a change to it is waiting in their queues.
    bool cityQueued_ = false;
    std::set<int> emptiedSlots_;
    json::object reportedEvil_;
    json::array reportedVictoryPoints_;
    json::object reportedAdjustments_;
    Penalties reportedPenalties_;
    int reportedVillainDeck_ = Size(table.villainDeck);
};

}  // namespace standin::rules
