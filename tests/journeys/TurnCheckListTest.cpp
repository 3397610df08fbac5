#include "devtools/console/Driver.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "match/tutorial/TurnCheckList.h"

namespace {

class TurnCheckListTest : public MatchJourney {};

// The list stands beside the table, so nothing that a new player needs is under it.
TEST_F(TurnCheckListTest, LeadsANewPlayerThroughTheTurnAndCoversNothing) {
    SignIn();
    Deal();
    ASSERT_TRUE(WaitUntil([&] { return driver.Shows("Play your cards"); }));
    Shot("turn-checklist");

    const Ref<SceneObject> panel = TurnCheckList::Reference->panel;
    const QRectF covered = panel->mapRectToScene(panel->boundingRect());
    QStringList under;
    for (const ScreenItem& item : driver.Items()) {
        const bool ownLine = item.item && panel->isAncestorOf(item.item);
        if (item.clickable && item.rect.intersects(covered) && !ownLine) under << item.name;
    }
    EXPECT_THAT(under, testing::IsEmpty());

    Click("PlayAll");
    EXPECT_TRUE(WaitUntil([] { return TurnCheckList::Reference->playCards->currentState == "finished"; }));
}

}  // namespace
