// The path map: a road of every level, which pans, zooms by wheel and by pinch, and leads to a level's list.

#include <QQuickWindow>
#include <QTest>

#include "campaign/CampaignJourney.h"
#include "campaign/map/MapWidgets.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "devtools/console/Driver.h"
#include "engine/core/Scenes.h"
#include "engine/core/Screen.h"
#include "engine/widgets/Button.h"
#include "foundation/states/States.h"

namespace {

// The helpers read the same live scene that the driver acts on, so a zoom or a node's look must be
// read again after each gesture. Road and NodeLook need the map to exist already, which it does
// not before the play menu has been opened.
class PathMapTest : public CampaignJourney {
protected:
    static Ref<CampaignPath> Road(int world) {
        return CampaignManager::Reference->mastermindPaths[world]->Find<CampaignPath>();
    }
    // Levels count from one and the nodes from zero, so level 3 is Nodes()[2]; the world is used
    // as the index just as it is.
    static QString NodeLook(int world, int level) {
        return Road(world)->Nodes()[level - 1]->Find<States>()->currentState;
    }
    static float Zoom() { return float(Scenes::FindObject("MapScaler")->scale()); }
    /// Two fingers that start this far apart and end that far apart, about the middle of the screen.
    void Pinch(float from, float to) {
        // Static, so that all pinches share one touch device; each call of createTouchDevice would
        // register another with Qt.
        static QPointingDevice* const touchScreen = QTest::createTouchDevice();
        const QPointF middle(960, 540);
        const auto fingers = [&](float apart, QEvent::Type type) {
            // The sequence sends its event when it is destroyed, at the end of this lambda, so
            // each call delivers one event with both fingers in it.
            auto touch = QTest::touchEvent(Screen::Window(), touchScreen);
            // Half the distance goes to either side of the middle: 100 apart puts the fingers at x
            // 910 and 1010.
            const QPoint left = (middle - QPointF(apart / 2, 0)).toPoint(),
                         right = (middle + QPointF(apart / 2, 0)).toPoint();
            // The ids 0 and 1 stay with the same finger from press to release; Qt follows a touch
            // point by its id.
            if (type == QEvent::TouchBegin) touch.press(0, left).press(1, right);
            if (type == QEvent::TouchUpdate) touch.move(0, left).move(1, right);
            if (type == QEvent::TouchEnd) touch.release(0, left).release(1, right);
        };
        fingers(from, QEvent::TouchBegin);
        Step();
        // Ten equal moves with a step after each, so the scene handles them one by one. From 100
        // to 700 the distances are 160, 220 and so on up to 700.
        for (int step = 1; step <= 10; ++step) {
            fingers(from + (to - from) * step / 10, QEvent::TouchUpdate);
            Step();
        }
        // The fingers lift where the last move left them, so the release adds no zoom of its own.
        fingers(to, QEvent::TouchEnd);
        Step();
    }
};

TEST_F(PathMapTest, TheMapIsBuiltOnTheWayToTheCampaignAndNotBefore) {
    SignIn();
    EXPECT_FALSE(UpdateUI_Campaign::Reference->pathMap) << "the main menu holds no path map";
    Click("ButtonManager_MainMenu.playButton");
    Wait(1);
    ASSERT_EQ(CurrentMenu(), "Play");
    EXPECT_TRUE(UpdateUI_Campaign::Reference->pathMap) << "built once the play menu has eased in";
    EXPECT_EQ(CampaignManager::Reference->mastermindPaths.size(), 9);
}

TEST_F(PathMapTest, TheRoadShowsProgressPansZoomsAndLeadsToALevel) {
    // World 1 has a record for its first two levels, which makes level 3 the current one and
    // leaves world 2 locked.
    AccountOf().campaign = {{"1-1-1", 20, 3, true}, {"1-1-2", 20, 1, true}};
    SignIn();
    OpenMap();
    Click("Button_PathMap");
    Wait(0.6f);
    EXPECT_EQ(NodeLook(1, 1), "completed");
    EXPECT_EQ(NodeLook(1, 3), "current");
    EXPECT_EQ(NodeLook(2, 1), "locked");
    Look("path-map");

    const float before = Zoom();
    driver.TurnWheel({960, 540}, 2);
    EXPECT_GT(Zoom(), before);
    auto* view = Scenes::FindObject("PathMap")->Descendant("MapScaler")->parentItem()->parentItem();
    const qreal panned = view->property("contentX").toReal();
    // The pointer goes 800 to the left, which pulls later parts of the road into view and so
    // raises contentX.
    driver.Drag(QPointF(1400, 600), QPointF(600, 600));
    Wait(0.5f);
    EXPECT_GT(view->property("contentX").toReal(), panned) << "a drag pans the road";
    // More notches than the range needs, in both directions, so that the zoom must stop exactly at
    // the wheel's limits.
    driver.TurnWheel({960, 540}, 20);
    EXPECT_FLOAT_EQ(Zoom(), PinchZoom::kMostWheel);
    driver.TurnWheel({960, 540}, -40);
    EXPECT_FLOAT_EQ(Zoom(), PinchZoom::kLeastWheel);
    // This starts from the wheel's least zoom, where there is room to grow. The pinch has a lower
    // limit of its own, which is why the last check compares with kLeastPinch.
    Pinch(100, 700);
    EXPECT_GT(Zoom(), PinchZoom::kLeastWheel) << "fingers apart zoom in";
    const float spread = Zoom();
    Pinch(700, 150);
    EXPECT_LT(Zoom(), spread) << "and together zoom out";
    EXPECT_GE(Zoom(), PinchZoom::kLeastPinch);

    const Ref<SceneObject> third = Road(1)->Nodes()[2];
    // The pans and zooms above may have moved the node out of sight, and the click goes to a point
    // on the screen, so the map is first brought to the node.
    MapMover::Reference->SetPositionInstantly(third);
    Wait(0.2f);
    driver.Click(Driver::CentreOf(third->FindBelow<Button>()));
    ASSERT_TRUE(WaitForText("Level 1 - 3: Ysmay Mindtwist"));
    Look("path-level");
    Click("Button_OpenChosenLevel");
    ASSERT_TRUE(WaitForText("Level: 1 - 3"));
    EXPECT_EQ(CurrentMenu(), "Campaign");
    EXPECT_FALSE(UpdateUI_Campaign::Reference->pathMap->IsActive());
}

}  // namespace
