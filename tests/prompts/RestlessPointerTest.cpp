/*
 * Throws seeded random gestures at cards on the table between moves, then checks that the match
 * still lets the player move. The test ends early once WaitForOwnMove returns false.
 */
#include <QRandomGenerator>

#include "board/model/Gameboard.h"
#include "journeys/MatchJourney.h"

namespace {

/// A player who taps, holds and flicks cards without waiting for anything must never lock the match.
class RestlessPointerTest : public MatchJourney, public testing::WithParamInterface<int> {
protected:
    void Fidget() {
        const Gameboard& table = *Gameboard::Reference;
        List<Card> cards{{table.mastermind, false, {}}, {table.officer, false, {}}, {table.scheme, false, {}}};
        // The hand is listed twice, so a card in hand is twice as likely to be picked as one
        // elsewhere.
        for (const auto* row : {&table.hand, &table.hand, &table.played, &table.cityList, &table.hqList})
            cards.Append(*row);
        const auto card = cards[random_.bounded(cards.size())].obj;
        // An entry may have no object, or one that is no longer live; that gesture is then
        // skipped.
        if (!card || !card->IsLive()) return;

        const QPointF point = Driver::CentreOf(card);
        switch (random_.bounded(6)) {
            case 0: return driver.Click(point);
            case 1: return driver.Hold(point, 0.45f);
            case 2: return driver.Drag(point, point - QPointF(0, 120));
            case 3: return driver.Drag(point, point + QPointF(0, 120));
            // Takes both 4 and 5, so a double click comes up twice as often as any other gesture.
            default: return driver.DoubleClick(point);
        }
    }

    /// Ends what fidgeting has opened and only the player can close.
    void CalmDown() {
        Wait(3);
        if (driver.CanClick("FinishReorder")) Click("FinishReorder");
    }

private:
    QRandomGenerator random_{quint32(GetParam())};
};
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPointerTest, testing::Values(2, 43));

TEST_P(RestlessPointerTest, TheMatchGoesOn) {
    SignIn();
    // Seed 2 gives Deal(1) and seed 43 gives Deal(2).
    Deal(1 + GetParam() % 2);
    for (int move = 0; move < 25; ++move) {
        for (int gesture = 0; gesture < 6; ++gesture) Fidget();
        CalmDown();
        if (!WaitForOwnMove()) return;
        Move();
    }
}

}  // namespace
