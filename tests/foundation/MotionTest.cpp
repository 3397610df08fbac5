/*
 * Shows small QML scenes, lets time pass with Wait or Step, and checks where the movers,
 * followers, picture animations, camera shake and spawned effects have ended up. Most scenes come
 * from the fixture's helper, which puts the components under test on an object named `card`
 * beneath a main camera. Tests then fetch a component by its type, drive it directly, and compare
 * positions, sprites or the Probe's notes. Reading the notes empties them, so one comparison
 * covers what happened since the last.
 */
#include "engine/core/Scenes.h"
#include "engine/picture/Picture.h"
#include "engine/stage/Camera.h"
#include "foundation/ProbeTest.h"
#include "foundation/motion/Followers.h"
#include "foundation/motion/MoveToPosition.h"
#include "foundation/motion/Movers.h"
#include "foundation/scene/CameraEffects.h"
#include "foundation/scene/SceneHelpers.h"
#include "foundation/scene/Spawners.h"

namespace {

class Motion : public ProbeTest {
protected:
    // `components` go inside the card and `others` beside it as children of the camera. Both are
    // part of one QML document, so a component can refer to an id declared in `others`, and the
    // `@event` shorthand works in either.
    Ref<SceneObject> ShowCard(const QString& components, const QString& others = {}) {
        ShowProbed("Camera { main: true; anchors.fill: parent; StageObject { name: 'card'; " + components + " } " +
                   others + " }");
        return Named("card");
    }
};

TEST_F(Motion, ACardGlidesHomeAndSwitchesBetweenItsLastTwoHomes) {
    const auto card = ShowCard("angles: '0,90,0'; MoveToPosition {}");
    const auto mover = The<MoveToPosition>();
    mover->SetOriginalPos({1, 0, 0});
    // The second home replaces the first before the card has moved, which leaves 50 as the current
    // home and 1 as the last one.
    mover->SetOriginalPos({50, 0, 0});
    Wait(1);
    EXPECT_NEAR(card->Position().x(), 25, 0.5);
    // The card starts 90 degrees away from this rotation, so 65 degrees left means that it has
    // turned 25 while covering half the distance.
    EXPECT_NEAR(AngleBetween(card->Rotation(), Euler(0, 180, 0)), 65, 1);
    Wait(2.7f);
    EXPECT_EQ(card->Position(), QVector3D(50, 0, 0));
    EXPECT_NEAR(AngleBetween(card->Rotation(), Euler(0, 180, 0)), 0, 0.1);
    // Going to the last position swaps the two homes: the first call brings back 1 and remembers
    // 50, the second brings back 50.
    for (const float home : {1, 50}) {
        mover->GoToLastPosition();
        EXPECT_EQ(mover->OriginalPos().x(), home);
    }
}

TEST_F(Motion, LerpsTakeTheirTimeAndCallBackOnce) {
    const auto card = ShowCard("LerpPosition { animCurve: 'linear' } LerpScale {}");
    The<LerpPosition>()->onFinishedCallback = [] { The<Probe>()->Note("arrived"); };
    The<LerpPosition>()->StartLerp({6, 0, 0}, 3);
    The<LerpScale>()->Init("linear", Uniform(4));
    Wait(0.5f);
    // Three of six units after half a second on a linear curve means arrival after about one
    // second, well before the next check.
    EXPECT_NEAR(card->Position().x(), 3, 0.15);
    EXPECT_NEAR(card->LocalScale().x(), 3, 0.15);
    Wait(1);
    EXPECT_EQ(card->LocalScale(), Uniform(4));
    // A callback that ran twice would read "arrived arrived".
    EXPECT_EQ(Notes(), "arrived");
}

TEST_F(Motion, SceneDrivenMoversAreWhereTheyShouldBeAfterHalfASecond) {
    // Pairs a component with the place expected of its card. The short curve has run out by then
    // and the unknown axis 'w' moves nothing, so both expect the origin. The LerpFollow row
    // expects its goal plus the offset: (2,0,0) + (0,1,0).
    const std::pair<QString, QVector3D> cases[] = {
        {"CurveMovement { move: true; axis: 'z'; distanceMult: 3 }", {0, 0, 3}},
        {"CurveMovement { move: true; animationLength: 0.3 }", {}},
        {"CurveMovement { move: true; axis: 'w' }", {}},
        {"AddMovement { height: 2; animationTime: 0.4 }", {0, 0, 0.5}},
        {"LerpFollow { _target: goal; _offset: '0,1,0'; _speed: 0.5; follow: true }", {2, 1, 0}},
        {"Body {} Follow { followThisObject: goal; speed: 2 }", {1, 0, 0}},
        {"AttachToMouse3D { dist: 4 }", {0, 11, 0}},
        {"AttachToMouse { dist: 4 }", {0, 10, 0}},
    };
    // The two mouse rows depend on the pointer, so it is placed before their scenes are shown.
    driver.MoveTo({960, 540});
    for (const auto& [component, place] : cases) {
        const auto card = ShowCard(component, "StageObject { id: goal; localPosition: '2,0,0' }");
        Wait(0.48f);
        // The tolerance covers the gap between 0.48 seconds and a full half: at speed 2 the
        // follower has covered 0.96 of its expected 1.
        EXPECT_LT(Distance(card->Position(), place), 0.12) << component;
        // A row's card and goal are gone before the next row creates objects with the same names.
        root->DestroyNow();
    }
}

TEST_F(Motion, AFastFollowerStopsAtEveryWaypoint) {
    // The route is 3 + 5 units, about 0.2 seconds at speed 40. Two notes show that the first
    // waypoint was not passed over, and the exact end position that the last one was not overshot.
    // A NextPosition without a target ends the route.
    const auto card = ShowCard("Body {} Follow { followThisObject: a; speed: 40; @onArrived }", R"(
        StageObject { id: a; localPosition: '3,0,0'; NextPosition { nextPosition: b } }
        StageObject { id: b; localPosition: '3,0,5'; NextPosition {} })");
    Wait(1);
    EXPECT_EQ(Notes(), "onArrived onArrived");
    EXPECT_EQ(card->Position(), QVector3D(3, 0, 5));
}

TEST_F(Motion, PictureSequencesWrapAndALineJoinsItsMarks) {
    ShowProbed(R"(Picture { id: flame; name: 'flame'
            SpriteAnimation { rend: flame; sprites: ['UI/Tab_Black', 'UI/Tab_Gradient'] }
            Wipe { image: flame; index: 2.5; textureList: ['UI/Tab_Black', 'UI/Tab_Gradient'] } }
        Polyline { id: line; name: 'line'; LineRendererPositions { lineRenderer: line; rects: [flame, mark] } }
        SceneObject { id: mark; x: 30; y: 40 })");
    const auto flame = Named("flame").As<Picture>();
    EXPECT_EQ(flame->Source(), "UI/Tab_Gradient");
    Step();
    // One step after the last of two sprites, the sequence is back at the first.
    EXPECT_EQ(flame->Source(), "UI/Tab_Black");
    // An index of 2.5 lies beyond a list of two, and the wipe is expected to wrap to its first
    // entry.
    EXPECT_EQ(flame->SecondSprite().Name(), "Tab_Black");
    // The marks are 30 across and 40 down from each other, so the joining line is √(900 + 1600) =
    // 50 long.
    EXPECT_EQ(Named("line")->childItems().first()->width(), 50);
}

TEST_F(Motion, TheCameraReturnsExactlyEvenWhenShakesOverlap) {
    ShowCard("", "CameraShake { intensity: 1; decay: 0.25 }");
    const QVector3D eye = Camera::Main->Position();
    // An intensity of 1 that loses 0.25 a frame is still felt after four frames and over at the
    // fifth. The second shake starts after two, while the first still displaces the camera; if it
    // took that place for the resting one, the camera would not come back to `eye`.
    for (const int frames : {2, 4}) {
        The<CameraShake>()->Shake();
        for (int i = 0; i < frames; ++i) Step();
        EXPECT_NE(Camera::Main->Position(), eye);
    }
    Step();
    EXPECT_EQ(Camera::Main->Position(), eye);
    EXPECT_NEAR(AngleBetween(Camera::Main->Rotation(), Camera::kLookingDown), 0, 0.1);
}

TEST_F(Motion, EffectsAreSpawnedInTheirAreaAndClearThemselvesAway) {
    const auto area = ShowCard(R"(localPosition: '5,0,1'; localScale: '4,2,1'
        SpawnRandom { objects: [Component { StageObject { name: 'spark'; Particles { life: 0.3 } DestroyParticles {} } }] })");
    for (int i = 0; i < 20; ++i) The<SpawnRandom>()->Spawn(area);
    Step();
    const auto sparks = Component::FindEvery<DestroyParticles>();
    // This has to stop the test, because the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(sparks.size(), 20);
    for (const auto& spark : sparks) {
        const QVector3D offset = spark->Object()->Position() - area->Position();
        // The area's scale of 4 by 2 reaches 2 and 1 to either side of its centre, and effects
        // stay in its plane.
        EXPECT_TRUE(std::abs(offset.x()) <= 2 && std::abs(offset.y()) <= 1 && offset.z() == 0);
    }
    Wait(0.4f);
    EXPECT_FALSE(Scenes::FindObject("spark"));
}

TEST_F(Motion, ScenesLoadPicturesByNameAndShowDesktopObjects) {
    ShowProbed(R"(DeviceInfo {} SteamObjects { steamOnObjects: [desk]; steamOffObjects: [phone] }
        SceneObject { id: desk; name: 'desk'; active: false } SceneObject { id: phone; name: 'phone' }
        Picture { name: 'shown'; SetMaterialTexture { id: setter } }
        LoadResourceImage { path: 'UI/'; removeWhiteSpace: true; Listener { target: setter; method: 'SetTexture' } })");
    EXPECT_TRUE(Named("desk")->IsActive() && !Named("phone")->IsActive());
    // With white space removed and the path put in front, this becomes "UI/Tab_Black".
    The<LoadResourceImage>()->LoadImage("Tab_ Black");
    EXPECT_TRUE(Named("shown").As<Picture>()->HasSprite());
    // The name would lead back to the same picture if it were followed as a path. It is expected
    // to load nothing, and the failed load also takes away the sprite set before.
    The<LoadResourceImage>()->LoadImage("../UI/Tab_Black");
    EXPECT_FALSE(Named("shown").As<Picture>()->HasSprite());
}

}  // namespace
