#pragma once

#include "board/model/Gameboard.h"
#include "journeys/JourneyTest.h"
#include "match/records/GSData.h"

/// A match in the middle of Ann's turn, shown from a snapshot. No rules run behind it: a test sends what follows.
class BoardTest : public JourneyTest {
protected:
    BoardTest();

    /// Signs in if need be, and shows `snapshot` as it is now.
    void Resume();
    void Send(const QString& message) { Push(message, standin::Link::Game); }
    /// Waits until no prompt is queued and the cards lie still.
    void Settle();
    /// Clicks the card, and waits until another click would not make a double one.
    void Select(const Ref<SceneObject>& card);

    static Gameboard& Board() { return *Gameboard::Reference; }
    static QStringList NamesOf(const List<Card>& cards);
    /// How many cards of that name are on the table.
    static int CountOnTable(const QString& name);

    GSData snapshot;

private:
    bool signedIn_ = false;
};
