#pragma once

#include "standin/match/Game.h"

/// Plays the effects that the catalogue prints on cards; docs/catalogue.md says what each one does.
namespace standin::rules {

/// Plays the card's effects for one trigger, in order. Gives whether any of them did anything.
Attempt Trigger(Game& game, const char* trigger, const Cause& cause);

/// Plays one effect for every seat that it concerns.
Attempt Apply(Game& game, const Effect& effect, const Cause& cause);

/// One effect being played for one seat.
struct Casting {
    Game& game;
    Table& table;
    const Effect& effect;
    const Cause cause;
    Seat& seat;
    const int scale;  ///< The value of the effect's `per` counter, or 1.

    int Amount() const { return effect.n * scale; }

    /// The effect's question, about its card, with no options yet.
    Question Pose(const json::object& details = {}) const;
    Questions::Asking Ask(Question& question) const { return game.questions.Ask(question); }

    /// Asks yes or no when the effect is optional. `worth` is what a bot thinks of yes.
    Attempt Agree(double worth) const;
};

using Operations = std::map<std::string, Attempt (*)(const Casting&)>;

Operations PlainOperations();
Operations HandOperations();
Operations DeckOperations();
Operations BoardOperations();

/// Plays what the discarded cards do on being discarded.
Script Discarded(Game& game, int seat, Pile cards);

}  // namespace standin::rules
