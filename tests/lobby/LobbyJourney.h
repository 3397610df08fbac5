#pragma once

#include "journeys/MatchJourney.h"

/// A journey that begins on the play menu.
class LobbyJourney : public MatchJourney {
protected:
    void OpenMode(const QString& card) {
        Click("ButtonManager_MainMenu.playButton");
        Click(card);
    }
    /// Takes a picture once the screen has eased in.
    void Look(const QString& name) {
        Wait(0.6f);
        Shot(name);
    }
    void PushGame(const QString& message) { Push(message, standin::Link::Game); }
    QString LastSent(const QString& text) {
        Step();
        return Sent(text).isEmpty() ? QString() : Sent(text).last();
    }
    /// One blow wins the match.
    static void MakeShort(standin::MatchSetup& setup) {
        setup.rig.tactics = {"Burnt Letters"};
        setup.customDecks.startingDeck = QStringList(12, "Mountain's Answer");
    }
};
