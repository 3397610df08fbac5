/*
 * Checks how things change their look over time: timed sequences, glides between position, size
 * and colour states, and small state machines. The tests let a chosen time pass and compare the
 * scene with the value expected at that moment, so the waits and the durations in the markup must
 * be changed together. Callbacks write to the probe, whose notes show the order in which steps
 * ran. The last test signs in instead, because it needs a server to receive a report.
 */
#include "engine/picture/Picture.h"
#include "foundation/ProbeTest.h"
#include "foundation/looks/ColorPalette.h"
#include "foundation/looks/LookAnimators.h"
#include "foundation/states/SimpleState.h"
#include "foundation/states/StateSequence.h"
#include "foundation/states/States.h"
#include "journeys/JourneyTest.h"

namespace {

class Looks : public ProbeTest {
protected:
    // The text is captured by value, so the function can run long after this call has returned.
    std::function<void()> Noting(const QString& what) {
        return [what] { The<Probe>()->Note(what); };
    }
};

// The lamp's step runs from 0 to 0.3 s, the state's from 0.3 to 0.9 s, and the number comes after
// that. The checks fall at about 0.25, 0.85 and 1.85 s; the state is closed at 0.45 s, in the
// middle of its own step, and has to be open again.
TEST_F(Looks, ASequencePlaysEachStepForItsTime) {
    ShowProbed(R"(StateSequence {} SceneObject { name: 'lamp'; active: false }
                  States { stateList: [State { sName: 'a' }] })");
    const auto sequence = The<StateSequence>();
    sequence->AddObject(Named("lamp"), true, 0.3f);
    sequence->AddObject("a", The<States>(), openType::only, 0.6f);
    sequence->AddObject([](int number) { The<Probe>()->Note(QString::number(number)); }, 7, 0.2f);

    Wait(0.25f);
    EXPECT_TRUE(Named("lamp")->IsActive());
    EXPECT_FALSE(The<States>()->IsStateOn("a"));
    Wait(0.2f);
    The<States>()->CloseAll();
    Wait(0.4f);
    EXPECT_TRUE(The<States>()->IsStateOn("a")) << "reopened while its step lasts";
    EXPECT_EQ(Notes(), "");
    Wait(1);
    EXPECT_EQ(Notes(), "7");
    EXPECT_TRUE(sequence->sequenceObjects.empty());
}

TEST_F(Looks, ASequenceLosesNoStepToAClearOrADestroyedObject) {
    ShowProbed("StateSequence {} SceneObject { name: 'lamp' }");
    const auto sequence = The<StateSequence>();
    sequence->AddSpacer("space", 5);
    Step();
    // Without this the five-second spacer already running would hold back everything queued below.
    sequence->Clear();
    sequence->AddObject(Noting("first"), 0);
    sequence->AddObject(Named("lamp"), false, 0.1f);
    sequence->AddObject(
        [&] {
            // The step clears the sequence it is running in and then queues another, which must
            // still be played.
            sequence->Clear();
            sequence->AddObject(Noting("second"), 0);
        },
        0);
    // The lamp goes while its step is still queued; the steps behind it must run all the same.
    Named("lamp")->Destroy();
    Wait(0.3f);
    EXPECT_EQ(Notes(), "first second");
}

TEST_F(Looks, ABoardObjectReadsTheCurveInSecondsAndNeverOvershoots) {
    ShowProbed(R"(Camera { main: true; StageObject { name: 'card'
        PositionStates { travelTime: 2; lerpCurve: '0:0, 1:1.2'; @lerpFinished
            states: [PositionState { name: 'far' }, PositionState { name: 'far'; pos: '4,0,2' }] } } })");
    The<PositionStates>()->LerpToState(1);
    Wait(1.1f);
    // The curve reaches 1.2 at one second, which unclamped would put the card at x 4.8. Read as a
    // share of the two-second travel, 1.1 s would give only about 2.6. The finish is still
    // reported at two seconds, not on arrival.
    EXPECT_EQ(Named("card")->Position(), QVector3D(4, 0, 2));
    EXPECT_EQ(Notes(), "");
    Wait(1);
    EXPECT_EQ(Notes(), "lerpFinished");
    The<PositionStates>()->CloseAll();
    The<PositionStates>()->OpenState("far");
    // Both states are called "far", and opening by name ends on the later one.
    EXPECT_EQ(The<PositionStates>()->currentState, 1);
}

TEST_F(Looks, AFlatObjectGlidesThroughQueuedLooks) {
    ShowProbed(R"(Picture { name: 'box'; width: 100; height: 100; color: 'black'
        StateSequence { id: queue }
        TransformStates { sequence: queue; lerpCurve: 'linear'; useSizeDelta: true
            states: [TransformState { lerpTime: 2; pos: '200,100,0'; scale: '3,3,1'; useSizeDelta: true; sizeDelta: '300,100' }] }
        ColorStates { sequence: queue; lerpCurve: 'linear'; states: [ColorState { lerpTime: 1; color: 'red' }] } })");
    const auto box = Named("box").As<Picture>();
    The<TransformStates>()->AddStateToSequence(0);
    The<ColorStates>()->AddStateToSequence(0);
    // Halfway through the two-second glide, y is 50 of 100, the scale is 2 between 1 and 3, and
    // the width is 200 between 100 and 300.
    Wait(1);
    EXPECT_NEAR(box->AnchoredPosition().y(), 50, 2);
    EXPECT_NEAR(box->LocalScale().x(), 2, 0.05);
    EXPECT_NEAR(box->width(), 200, 4);
    Wait(1.5f);
    EXPECT_EQ(box->AnchoredPosition(), QVector2D(200, 100));
    // At 2.5 s the colour is half a second into its one-second step, so it waited for the
    // transform to finish.
    EXPECT_NEAR(box->Color().redF(), 0.5, 0.06);
    // The list holds only state 0. The refused call must leave the running glide alone, which
    // still arrives at red.
    EXPECT_THROW(The<ColorStates>()->LerpToState(1), StepError);
    Wait(1);
    EXPECT_EQ(box->Color(), QColor("red"));
}

TEST_F(Looks, AColourBouncesAndIsRestoredWhenHidden) {
    ShowProbed(
        "Picture { name: 'glow'; ColorLerp { startColor: 'black'; endColor: 'red'; lerpTime: 0.5; bounce: true } }");
    const auto glow = Named("glow").As<Picture>();
    // At 0.48 of 0.5 s the colour is almost red; at 0.75 s it is halfway back.
    Wait(0.48f);
    EXPECT_GT(glow->Color().redF(), 0.9);
    Wait(0.27f);
    EXPECT_NEAR(glow->Color().redF(), 0.5, 0.1);
    glow->SetActive(false);
    EXPECT_EQ(glow->Color(), QColor("black"));
}

TEST_F(Looks, ASimpleMachineRemembersOneStateBack) {
    ShowProbed(R"(SimpleState { id: off } SimpleState { id: on } SimpleStateMachine { toggleStates: [off, on] }
        Picture { id: mark; name: 'mark' }
        ToggleColor { stateWhenOn: on; offState: off; colorWhenOn: 'red'; offColor: 'blue'; imageList: [mark] })");
    const auto machine = The<SimpleStateMachine>();
    machine->toggleStates[1]->onStateOff = Noting("off");
    machine->ToggleState(false);
    machine->ToggleState(true);
    EXPECT_EQ(Named("mark").As<Picture>()->Color(), QColor("red"));
    machine->OpenPreviousState();
    // Only one step back is remembered, so the second call changes nothing and adds no note.
    machine->OpenPreviousState();
    EXPECT_EQ(Named("mark").As<Picture>()->Color(), QColor("blue"));
    EXPECT_EQ(Notes(), "off");
    EXPECT_FALSE(machine->lastCurrentState);
}

using Rarities = JourneyTest;

TEST_F(Rarities, AnUnknownOneIsReportedToTheServer) {
    SignIn();
    const auto palette = ColorPalette::Reference;
    EXPECT_EQ(palette->GetRarityColor("ultra rare"), palette->ultraRare);
    // A rarity can be given by name, even with a space in it, or by number; anything else gives
    // white and a report.
    EXPECT_EQ(palette->GetRarityColor("2"), palette->unCommon);
    EXPECT_EQ(palette->GetRarityColor("Mythic"), QColor(Qt::white));
    EXPECT_TRUE(WaitUntil([&] { return requests.join('\n').contains("Rarity Not Found: Mythic"); }));
}

}  // namespace
