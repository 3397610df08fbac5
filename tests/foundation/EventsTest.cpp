/*
 * Checks that gestures, timers, switches, cues and triggers raise their events in the right order
 * and number. Each test shows a small scene in which "@name" makes the probe note that event, then
 * acts by pointer, by waiting or by direct calls. Notes returns what was noted since it was last
 * asked, so each expectation covers just the steps before it. The order of the words in it is the
 * order in which the events fired.
 */
#include "engine/physics/Body.h"
#include "foundation/ProbeTest.h"
#include "foundation/events/Gestures.h"
#include "foundation/states/States.h"

namespace {

class Events : public ProbeTest {
protected:
    // Puts the given components on a single card at the origin, seen by the main camera.
    void ShowCard(const QString& components) {
        ShowProbed(
            "Camera { main: true; anchors.fill: parent; CardSurface { name: 'card'; pickable: true; "
            "angles: '0,180,0'; " +
            components + " } }");
    }

    // The first point is the middle of a 1920 by 1080 window, where the card lies; the second is
    // well away from it.
    const QPointF kOnCard{960, 540}, kOffCard{100, 100};
};

TEST_F(Events, ACardTellsSingleClicksFromDoubleOnes) {
    ShowCard("Click { @onSingleClicked @onDoubleClicked }");
    for (int i = 0; i < 3; ++i) driver.Click(kOnCard);
    // The third click starts anew and doesn't make a second double click with the one before.
    EXPECT_EQ(Notes(), "onSingleClicked onDoubleClicked onSingleClicked");
    // Lets the time for a double click run out, so the next one counts as single. The drag starts
    // off the card and still counts, as it is released on it.
    Wait(0.35f);
    driver.Drag(kOffCard, kOnCard);
    EXPECT_EQ(Notes(), "onSingleClicked");

    driver.MoveTo(kOffCard);
    Wait(0.35f);
    Finger(QEvent::TouchBegin, kOnCard);
    Finger(QEvent::TouchEnd, kOnCard);
    EXPECT_EQ(Notes(), "onSingleClicked") << "a finger arrives pressed";

    // The hook is global, so the old one is kept and put back before the expectation.
    const auto before = std::exchange(::Click::isSuspended, [] { return true; });
    driver.Click(kOnCard);
    ::Click::isSuspended = before;
    EXPECT_EQ(Notes(), "");
}

TEST_F(Events, AFailingClickListenerIsReportedAndTheGestureGoesOn) {
    ShowCard("Click { @onDoubleClicked }");
    // The listener fails on the first of two clicks; the second must still complete the double
    // click.
    The<::Click>()->onSingleClicked.AddListener(root, [] { throw StepError("no such card"); });
    ExpectError("no such card");
    driver.DoubleClick(kOnCard);
    EXPECT_EQ(Notes(), "onDoubleClicked");
}

TEST_F(Events, AHoldEndsByReleaseOrByLeavingAndAButtonOnlyByReleaseOnIt) {
    ShowCard("Hold { holdTime: 1; @onHold @onLetGo } Button3D { @mouseUp }");
    driver.Hold(kOnCard, 0.5f);
    // Half a second is short of the hold time of 1, so just the button answers.
    EXPECT_EQ(Notes(), "mouseUp");
    driver.Hold(kOnCard, 1.2f);
    EXPECT_EQ(Notes(), "onHold onLetGo mouseUp");
    driver.Press(kOnCard);
    Wait(1.2f);
    driver.MoveTo(kOffCard);
    driver.Release(kOffCard);
    // Leaving the card ends the hold, and the release elsewhere gives no mouseUp.
    EXPECT_EQ(Notes(), "onHold onLetGo");
}

TEST_F(Events, ADoubleTapWorksOnAButtonAndOnlyOnTheSecondClick) {
    ShowProbed("Button { name: 'mode'; text: 'Mode'; @onClick }");
    Named("mode")->Add<DoubleTap>()->Initialize([] { The<Probe>()->Note("twice"); });
    for (int i = 0; i < 3; ++i) driver.Click("mode");
    // The button's own event comes before the double tap's. The third click begins a new pair and
    // so adds no second "twice".
    EXPECT_EQ(Notes(), "onClick onClick twice onClick");
}

TEST_F(Events, TimedSourcesFireWhileShownAndKnowWhoCallsThem) {
    ShowProbed(R"(SceneObject { name: 'clock'
        LoopTimer { timeLimit: 2; Listener { target: later; method: 'StartRandomTime' } @onTimesUp }
        RandomTime { id: later; min: 0.5; max: 0.6; @timesUp }
        OnOff { @onDisable } })");
    // The loop fires at 2 s and 4 s. The first starts a random time that ends by 2.6 s; the second
    // starts one due after 4.5 s, but the clock is switched off at 4.2 s, and the further wait
    // shows that it stays silent.
    Wait(4.2f);
    Named("clock")->SetActive(false);
    Wait(3);
    EXPECT_EQ(Notes(), "onTimesUp timesUp onTimesUp onDisable");
    // The target knows its caller: the link on RandomTime names the event fired and the method it
    // calls.
    const LinkComponent link = The<RandomTime>()->links[0];
    EXPECT_EQ(link.eventFired + ' ' + link.functionImCalling, "onTimesUp StartRandomTime");
}

TEST_F(Events, SwitchesPickTheirBranch) {
    ShowProbed(R"(States { initial: 'b'; stateList: [State { sName: 'b' }] }
        StateSwitch { states: [
            StateCheck { stateName: 'default'; Listener { target: probe; method: 'Note'; argument: 'early' } },
            StateCheck { stateName: 'b'; Listener { target: probe; method: 'Note'; argument: 'b' } },
            StateCheck { stateName: 'default'; Listener { target: probe; method: 'Note'; argument: 'late' } }] }
        IntSwitch { cases: [SwitchCase {}, SwitchCase { @myEvent }] }
        Chance { @onOutComeTrue } RandomInt { min: 4; max: 5; @=onRandomNumber })");
    // Checks run in order, and a default fires when no match has come before it: "early" is noted,
    // then "b", but not "late".
    The<StateSwitch>()->Switch();
    // Cases count from zero, so 1 is the second, the one that notes its event.
    The<IntSwitch>()->Switch(1);
    // The upper bound is excluded, so 4 to 5 can give nothing but 4.
    The<RandomInt>()->GetInt();
    // A chance of 0 must fail in all 500 tries, while 100 succeeds in one.
    for (int i = 0; i < 500; ++i) The<Chance>()->ChanceCheck(0);
    The<Chance>()->ChanceCheck(100);
    EXPECT_EQ(Notes(), "early b myEvent 4 onOutComeTrue");
}

TEST_F(Events, ClipsAndDelegatesReachTheirReceivers) {
    ShowProbed(R"(AnimationEvent { id: relay }
        ClipPlayer { autoPlay: true
            Clip { Cue { time: 0.1; Listener { target: relay; method: 'FindEventRecieversInt'; argument: 2 } } } }
        DelegateEvent { @callBack Listener { event: 'setDelegate'; target: probe; method: 'Keep' } })");
    Wait(0.2f);
    // The delegate was handed to the probe when the scene was shown; calling it now raises
    // callBack, after the cue at 0.1 s.
    The<Probe>()->kept();
    EXPECT_EQ(Notes(), "cue2 callBack");
}

TEST_F(Events, ATriggerFiresOnceForEachMatchingTag) {
    ShowProbed(R"(Camera { main: true
        StageObject { Body {} Trigger { tags: ['arrow', 'stone', 'arrow']; @onTriggerEnter }
                      TriggerWithCollider { tags: ['arrow']; @onTriggerExit } }
        StageObject { tag: 'arrow'; localPosition: '-3,0,0'; Body { velocity: '6,0,0' } }
        StageObject { tag: 'bird'; localPosition: '3,0,0'; Body { velocity: '-6,0,0' } } })");
    Wait(1);
    // The list names "arrow" twice, so one arrow enters twice; the other trigger names it once and
    // notes one exit. In 1 s the arrow moves from x = -3 to 3, in and out again. The bird crosses
    // too, but matches no tag.
    EXPECT_EQ(Notes(), "onTriggerEnter onTriggerEnter onTriggerExit");
}

}  // namespace
