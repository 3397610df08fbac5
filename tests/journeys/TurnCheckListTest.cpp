#include "devtools/console/Driver.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "match/tutorial/TurnCheckList.h"

namespace {

class TurnCheckListTest : public MatchJourney {};

// The list stands beside the table, so nothing that a new player needs is under it, before or after the hand is played.
TEST_F(TurnCheckListTest, LeadsANewPlayerThroughTheTurnAndCoversNothing) {
    const auto coveredItems = [this] {
        const Ref<SceneObject> panel = TurnCheckList::Reference->panel;
        const QRectF covered = panel->mapRectToScene(panel->boundingRect());
        QStringList under;
        for (const ScreenItem& item : driver.Items()) {
            const bool own = item.item && (panel->isAncestorOf(item.item) || item.item == panel.Get());
            if (!own && item.rect.intersects(covered)) under << item.name + " " + item.text;
        }
        return under;
    };
    SignIn();
    Deal();
    ASSERT_TRUE(WaitUntil([&] { return driver.Shows("Play your cards"); }));
    Shot("turn-checklist");
    EXPECT_THAT(coveredItems(), testing::IsEmpty());

    Click("PlayAll");
    EXPECT_TRUE(WaitUntil([] { return TurnCheckList::Reference->playCards->currentState == "finished"; }));
    Shot("turn-checklist-played");
    EXPECT_THAT(coveredItems(), testing::IsEmpty());
}

}  // namespace
