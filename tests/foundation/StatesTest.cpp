/*
 * Exercises the state machine through what is visible on screen. The scene holds an outer machine
 * that takes states from its children and also lists one explicitly, and an inner machine inside
 * state C that names the outer one as its parent. Tests open, add, queue and close states, then
 * compare the texts shown and the events raised. State names differ from the label texts by case,
 * which the case rules rely on.
 */
#include "foundation/states/States.h"

#include "support/ClientTest.h"

namespace {

class StatesTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        root = Show(R"(SceneObject {
            States {
                id: outer
                fromChildren: true
                initial: "A"
                stateList: State { sName: "Told"; goState: [told]; stateVariables: [null, variable] }
            }
            Label { name: "A"; text: "a" }
            Label { name: "B"; text: "b" }
            SceneObject {
                name: "C"
                States { fromChildren: true; parentStates: ParentState { parentState: outer; stateName: "C" } }
                Label { name: "Inner"; text: "inner" }
            }
            Label { id: told; name: "told"; StateVariable { id: variable; Listener { target: told; method: "SetText" } } }
        })");
        // This is the outer machine; the inner one is reached through its object "C".
        machine = root->Find<States>();
    }

    Ref<SceneObject> root;
    Ref<States> machine;
};

TEST_F(StatesTest, OpeningIgnoresCaseWhileClosingOneDoesNot) {
    EXPECT_EQ(ScreenText(), "a");
    QString stateSeenByListener = "unset";
    // The listener runs after the old state has been let go and before the new one is named, so it
    // sees an empty current state.
    machine->onStateChanged.AddListener(machine, [&](const QString&) { stateSeenByListener = machine->currentState; });
    machine->OpenState("b");
    EXPECT_EQ(stateSeenByListener, "");
    EXPECT_EQ(machine->lastCurrentState, "A");
    EXPECT_FALSE(machine->IsStateOn("b"));
    // Closing needs the exact name "B", so this changes nothing.
    machine->CloseOneState("b");
    EXPECT_EQ(ScreenText(), "b");

    machine->AddOpenState("A");
    EXPECT_EQ(ScreenText(), "a | b");
    // The added state has become the current one, so A closes and B stays.
    machine->CloseCurrent();
    EXPECT_EQ(ScreenText(), "b");
    machine->OpenState(machine->lastCurrentState);
    EXPECT_EQ(ScreenText(), "a");
}

TEST_F(StatesTest, TheQueueShowsOneAfterAnotherAndFinishesOnce) {
    int finished = 0;
    machine->onStackFinished.AddListener(machine, [&] { ++finished; });
    machine->AddStateToStack("B");
    machine->AddStateToStack("A");
    // The first queued state opens at once. The third advance finds the queue empty and reports
    // the end; the fourth must not report it again.
    for (const char* shown : {"b", "a", "", ""}) {
        EXPECT_EQ(ScreenText(), shown);
        machine->GoToNextStateInStack();
    }
    EXPECT_EQ(finished, 1);
}

TEST_F(StatesTest, OnlyAClosingThatLeavesNothingOnSaysSo) {
    int closed = 0;
    machine->onAllClosed.AddListener(machine, [&] { ++closed; });
    machine->OpenState("B");
    machine->AddOpenState("A");
    machine->CloseCurrent();
    EXPECT_EQ(closed, 0);
    machine->CloseOneState("B");
    EXPECT_EQ(closed, 1);

    machine->AddStateToStack("A");
    machine->AddStateToStack("B");
    machine->GoToNextStateInStack();
    EXPECT_EQ(closed, 1) << "one queued state in place of another";
    machine->GoToNextStateInStack();
    EXPECT_EQ(closed, 2);

    // A state that closes when its three seconds are up counts as a closing too.
    machine->OpenStateSetVariables("told", {}, 3);
    Wait(3.1f);
    EXPECT_EQ(closed, 3);
}

TEST_F(StatesTest, ATimedCloseSurvivesAnAddedStateButNotAnotherOpening) {
    // Values are matched to the state's variables by position: "skipped" falls on the null entry,
    // "hello" reaches the label, and "surplus" has no variable to go to.
    machine->OpenStateSetVariables("told", {"skipped", "hello", "surplus"}, 3);
    EXPECT_EQ(ScreenText(), "hello");
    machine->AddOpenState("A");
    Wait(3.1f);
    // The timed close takes the added A with it.
    EXPECT_EQ(ScreenText(), "");

    machine->OpenStateSetVariables("told", {}, 3);
    // Opening another state calls off the pending close, which would otherwise clear B.
    machine->OpenState("B");
    Wait(3.1f);
    EXPECT_EQ(ScreenText(), "b");
}

TEST_F(StatesTest, AHiddenMachineOpensItsParentFirst) {
    // C is hidden while A is open, so the inner machine has the outer one open C before Inner can
    // be seen.
    root->Child("C")->Find<States>()->OpenState("Inner");
    EXPECT_EQ(ScreenText(), "inner");
    EXPECT_EQ(machine->GetObjectFromCurrentState("INNER"), root->Child("C/Inner"));
    EXPECT_FALSE(machine->GetObjectFromState("A", "Inner"));
}

}  // namespace
