/*
 * Checks that cards of the 3D stage are drawn, picked and clipped as the camera and their parents
 * require. The fixture shows one scene, holding a camera with two overlapping cards, a blocking
 * layer and a scroll view, and the tests then move, turn or reparent its objects. Two helpers
 * compare the two ways to the screen: OnScreen takes an item's drawn centre, while PickAt projects
 * a world point and asks the pointer what lies there. Where the scene has changed, Step runs a
 * frame before drawn positions are compared.
 */
#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/stage/Camera.h"
#include "engine/stage/StageObject.h"
#include "engine/widgets/ScrollView.h"
#include "support/ClientTest.h"

namespace {

// Works for 2D and 3D vectors alike, as it needs just subtraction and length(). The tolerance is a
// distance, not a limit per coordinate, and a difference equal to it still matches.
MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << QDebug::toString(arg).toStdString();
    return (arg - expected).length() <= tolerance;
}

class StageTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // The order matters: "second" comes after "first", and the foreground item comes after
        // "dimmer", so that it lies above it. The list's cells are 1320 pixels high together
        // against a height of 400, which leaves room to scroll.
        scene = Show(R"(ScreenLayer {
            component Card: CardSurface {
                source: "CardTextures/Wound"; back: "CardBacks/10000"; angles: Qt.vector3d(0, 180, 0); pickable: true
            }
            Camera {
                anchors.fill: parent; main: true; viewport: Qt.rect(-0.268, 0, 1, 1); foreground: front
                Card { name: "first"; localPosition: Qt.vector3d(0, 0.5, 0) }
                Card { name: "second"; localPosition: Qt.vector3d(1, 0.5, 0); source: "CardTextures/Villager" }
                StageObject { name: "rig"; localPosition: Qt.vector3d(-5, 1, 3); angles: Qt.vector3d(0, 90, 0) }
            }
            SceneObject { name: "dimmer"; anchors.fill: parent; blocking: true; active: false }
            Item { id: front; anchors.fill: parent }
            ScrollView {
                name: "list"; x: 1500; y: 100; width: 300; height: 400
                ColumnGroup {
                    width: parent.width
                    SceneObject { name: "cell"; width: 240; height: 320 }
                    SceneObject { width: 240; height: 1000 }
                }
            }
        })");
        first = scene->Descendant("first").As<StageObject>();
        second = scene->Descendant("second").As<StageObject>();
    }

    // Converts the driver's window point to Screen coordinates, whose y grows upwards.
    static QVector2D OnScreen(const SceneObject* object) { return Screen::FromWindow(Driver::CentreOf(object)); }
    static Ref<SceneObject> PickAt(QVector3D point) { return Pointer::Pick(Camera::Main->WorldToScreen(point)); }

    Ref<SceneObject> scene;
    Ref<StageObject> first, second;
};

TEST_F(StageTest, ACardIsDrawnUprightWhereTheCameraSeesIt) {
    // The viewport is shifted left by 0.268 of the screen, so 0.732 of the width remains visible
    // and the picture's centre lies at 1920 * 0.732 / 2 = 702.7.
    EXPECT_THAT(OnScreen(first), IsNear(QVector2D(1920 * 0.732 / 2, 540), 0.1));
    // At 60 degrees, 14.5 units from the eye, the screen is 16.74 units high.
    first->SetPosition({3, 0.5, 4});
    const float pixelsPerUnit = 1080 / 16.743;
    EXPECT_THAT(OnScreen(first), IsNear(QVector2D(1920 * 0.732 / 2, 540) + QVector2D(3, 4) * pixelsPerUnit, 0.1));
    // The item's own origin is its top left corner. It lies 1 unit left of the centre and 1.417
    // above it, so this also fails for a card drawn mirrored or upside down.
    EXPECT_THAT(Screen::FromWindow(first->mapToScene({0, 0})) - OnScreen(first),
                IsNear(QVector2D(-1, 1.417) * pixelsPerUnit, 0.1));
    EXPECT_THAT(Camera::Main->ScreenToPlane(OnScreen(first), 0.5), IsNear(first->Position(), 0.001));

    Camera::Main->SetFieldOfView(75);
    Resize({1024, 768});
    Step();
    EXPECT_THAT(OnScreen(first), IsNear(Camera::Main->WorldToScreen(first->Position()), 0.1));
}

TEST_F(StageTest, TheHigherOfOverlappingCardsIsPickedAndTheLaterWinsATie) {
    // With half a width of 1, the first card spans x from -1 to 1 and the second from 0 to 2, so
    // 0.5 is on both.
    const QVector3D overlap(0.5, 0.5, 0);
    EXPECT_EQ(PickAt(overlap), second);
    first->SetPosition({0, 0.51, 0});
    EXPECT_EQ(PickAt(overlap), first);
    Step();
    Shot("stage-overlap");
    first->Parent()->SetActive(false);
    EXPECT_FALSE(PickAt(overlap));
    first->Parent()->SetActive(true);

    scene->Child("dimmer")->SetActive(true);
    EXPECT_FALSE(PickAt(overlap));
    // Seen from an eye at height 15, the ray through the overlap point passes height 8 at x = 0.5
    // * 7 / 14.5 = 0.24, still on the card.
    first->SetPosition({0, 8, 0});
    EXPECT_EQ(PickAt(overlap), first) << "a raised card is in the foreground";
}

TEST_F(StageTest, ATurnedCardShowsItsBackAndIsPickedByItsOutlineOnScreen) {
    const auto back = first->Child("Back").As<StageObject>();
    EXPECT_TRUE(first->IsFacing());
    EXPECT_FALSE(back->IsFacing());

    // Rolled by 120 degrees the card is past edge-on and half as wide on screen, as cos 120 is
    // -0.5. Its edge is then near x = -0.5, so -0.4 hits and -0.8 misses, though an unturned card
    // would cover both.
    first->SetRotation(Euler(0, 180, 120));
    Step();
    Shot("stage-turned");
    EXPECT_FALSE(first->IsFacing());
    EXPECT_TRUE(back->IsFacing());
    EXPECT_EQ(PickAt({-0.4, 0.5, 0}), first);
    EXPECT_FALSE(PickAt({-0.8, 0.5, 0}));
}

TEST_F(StageTest, AReparentedCardKeepsItsPoseAndThenFollowsItsParent) {
    const auto rig = scene->Descendant("rig");
    first->SetParent(rig);
    EXPECT_THAT(first->Position(), IsNear(QVector3D(0, 0.5, 0), 0.001));
    EXPECT_LT(AngleBetween(first->Rotation(), Euler(0, 180, 0)), 0.1);

    // The rig moves by -3 in x and takes the card from 0 to -3. The card is detached before the
    // rig is destroyed, so that it isn't destroyed as its child.
    rig->SetPosition({-8, 1, 3});
    first->SetParent(nullptr);
    rig->DestroyNow();
    Step();
    EXPECT_THAT(first->Position(), IsNear(QVector3D(-3, 0.5, 0), 0.001));
    EXPECT_EQ(PickAt({-3, 0.5, 0}), first);
}

TEST_F(StageTest, ACardInAListCellScrollsAndIsClippedWithIt) {
    const auto cell = scene->Descendant("cell");
    first->SetParent(cell);
    first->SetLocalPosition({});
    first->SetRotation(Euler(0, 180, 0));
    // In a cell a unit is 100 pixels: the half size of 1 by 1.417 units becomes 100 by 141.7.
    EXPECT_THAT(Screen::FromWindow(first->mapToScene({0, 0})) - OnScreen(cell), IsNear(QVector2D(-100, 141.7), 0.1));
    EXPECT_EQ(Pointer::Pick(OnScreen(cell)), first);

    // The cell's centre is 160 below the content's top, so an offset of 200 puts it 40 above the
    // list's edge, where it is clipped. The point 100 lower is 60 inside the list and still on the
    // card.
    scene->Child("list").As<ScrollView>()->SetOffset(200);
    Step();
    Shot("stage");
    EXPECT_FALSE(Pointer::Pick(OnScreen(first)));
    EXPECT_EQ(Pointer::Pick(OnScreen(first) - QVector2D(0, 100)), first);

    const QRectF inCell = first->ScreenRect();
    first->SetParent(nullptr);
    EXPECT_THAT(OnScreen(first), IsNear(QVector2D(inCell.center()), 0.5));
    EXPECT_NEAR(first->ScreenRect().width(), inCell.width(), 0.5);
}

TEST(Space, ASweepKeepsToItsArc) {
    // Both ends are sqrt(8) from the origin, and so is the midpoint; a straight line would pass
    // through z = 2. A fraction above 1 stops at the end.
    EXPECT_THAT(SweepBetween({-2, 0, 2}, {2, 0, 2}, 0.5), IsNear(QVector3D(0, 0, std::sqrt(8)), 0.001));
    EXPECT_EQ(SweepBetween({-2, 0, 2}, {2, 0, 2}, 1.2), QVector3D(2, 0, 2));
    // The last argument is an angle, not a fraction: 0.4 of the way to 90 degrees would be 36.
    EXPECT_NEAR(AngleBetween({}, TurnToward({}, Euler(0, 90, 0), 0.4)), 0.4, 0.01);
}

}  // namespace
