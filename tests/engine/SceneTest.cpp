/*
 * Exercises scene objects, components, routines, QML loading, picking and templates in the scene
 * that ClientTest sets up. Probe notes its hooks in one static list, and Calls() returns that list
 * and empties it, so an expectation covers what happened since the last look. Where Step() stands
 * matters: some hooks run within the call that causes them, others wait for the frame. Tests of
 * Later parts go through SpawnBothWays, which runs the same checks on a scene whose parts were
 * built at once and on one where they were left.
 */
#include "engine/core/FrameLoop.h"
#include "engine/core/Later.h"
#include "engine/core/Maths.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "foundation/states/StateHelpers.h"
#include "foundation/states/States.h"
#include "support/ClientTest.h"

#include <gtest/gtest-spi.h>
#include <QQmlComponent>
#include <functional>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down its hooks.
class Probe : public Component {
public:
    // Shared by all probes and outliving them, so "destroyed" can still be read when the probe is
    // gone.
    static inline QStringList calls;

    // Waits before it writes, so two times means entries after one and two seconds. The name is
    // taken by value because the coroutine outlives the call; a reference to a temporary would
    // dangle after the first wait.
    Routine Count(QString name, int times) {
        for (int i = 0; i < times; ++i) {
            co_await Seconds(1);
            calls << name;
        }
    }
    // Goes on only when the inner routine has finished. front() on an empty list then throws,
    // which ends the routine ahead of its last line.
    Routine CountTwiceThenFail() {
        co_await Count("inner", 2);
        calls << "outer";
        List<int>().front();
        calls << "unreachable";
    }

protected:
    void OnCreated() override { calls << "created"; }
    void OnEnabled() override { calls << "enabled"; }
    void OnStarted() override { calls << "started"; }
    void OnDisabled() override { calls << "disabled"; }
    void OnDestroyed() override { calls << "destroyed"; }
    // Leaves the object's name and the click count, so a double click on "over" gives "over1" and
    // "over2".
    void OnPointerClicked(int count) override { calls << Object()->Name() + QString::number(count); }
};

class Scene : public ClientTest {
protected:
    static QStringList Calls() { return std::exchange(Probe::calls, {}); }

    // Lets the first hooks run and throws their entries away, so a test sees only what it causes
    // itself.
    Ref<Probe> StartedProbe(SceneObject* object) {
        const auto probe = object->Add<Probe>();
        Step();
        Calls();
        return probe;
    }

    /// Spawns `qml` with its later parts built at once and again with them left until asked for, has `check` look at
    /// each root, and destroys it.
    void SpawnBothWays(const char* qml, const std::function<void(const Ref<SceneObject>&, LaterParts)>& check) {
        QQmlComponent source(&QmlEngine());
        source.setData(qml, QUrl("qrc:/Test.qml"));
        for (const LaterParts later : {LaterParts::Build, LaterParts::Leave}) {
            const auto root = Spawn(&source, nullptr, {}, later);
            check(root, later);
            // Each root is gone before the next round begins, so the second scene never meets
            // objects of the first.
            root->DestroyNow();
            Step();
        }
    }
};

TEST_F(Scene, HooksFollowAncestorsAtOnceAndDestructionWaitsForTheEndOfTheFrame) {
    // The plain Item in between is no scene object: "child" still counts as a child of the root.
    const auto root = Show(R"(SceneObject { active: false; Item { SceneObject { name: "child" } } })");
    ASSERT_EQ(root->ChildCount(), 1);
    Calls();
    const auto probe = root->Child("child")->Add<Probe>();
    Step();
    // Creation does not depend on an active ancestor; enabling and starting do.
    EXPECT_THAT(Calls(), ElementsAre("created"));

    root->SetActive(true);
    // Enabling happens inside SetActive, before any frame, while "started" waits for the next
    // Step.
    EXPECT_THAT(Calls(), ElementsAre("enabled"));
    Step();
    root->SetActive(false);
    root->SetActive(true);
    Step();
    // Switching off and on within one frame is not merged into nothing, and "started" does not
    // come a second time.
    EXPECT_THAT(Calls(), ElementsAre("started", "disabled", "enabled"));

    root->Destroy();
    // Destroy only marks the object, so the reference stays good until the frame ends. After that,
    // using it throws instead of touching freed memory.
    EXPECT_TRUE(probe);
    Step();
    EXPECT_THAT(Calls(), ElementsAre("disabled", "destroyed"));
    EXPECT_THROW(probe->SetEnabled(false), StepError);
}

TEST_F(Scene, AButtonMayDestroyItsOwnSceneFromItsClick) {
    const auto root = Show(R"(ScreenLayer { Button { text: "Go" } })");
    const auto button = root->FindBelow<Button>();
    // Listens on behalf of the top object, which outlives the scene destroyed here. The second
    // listener belongs to the button, so by the time its turn comes it must be skipped.
    button->onClick.AddListener(Scenes::Top(), [&] {
        root->DestroyNow();
        EXPECT_FALSE(button);
    });
    button->onClick.AddListener(button, [] { ADD_FAILURE() << "a destroyed listener ran"; });
    Click("Go");
    EXPECT_FALSE(root);
}

TEST_F(Scene, RoutinesAndDelayedCallsEndWithTheirComponentOrOnAnError) {
    const auto probe = StartedProbe(SceneObject::Make("object"));
    // The error thrown inside the routine is reported rather than passed to the caller, and would
    // fail the test if it were not announced.
    ExpectError("index 0 is outside");
    probe->CountTwiceThenFail();
    Routine stopped = probe->Count("stopped", 9);
    probe->After(0.5f, [] { Probe::calls << "after"; });
    probe->After(
        0.5f, [] { Probe::calls << "cancelled"; }, "tag");
    probe->CancelDelayed("tag");
    Wait(1.5f);
    stopped.Stop();
    Wait(1);
    // "after" comes at 0.5 s, "inner" and "stopped" at 1 s; Stop follows at 1.5 s; the second
    // "inner" and "outer" come at 2 s. The cancelled call leaves no trace.
    EXPECT_THAT(Calls(), ElementsAre("after", "inner", "stopped", "inner", "outer"));

    probe->Count("orphan", 1);
    probe->Every(1, 1, [] { Probe::calls << "orphan"; });
    probe->Destroy();
    // Both the routine and the repeated call would be due after one second, so three seconds
    // without "orphan" show that they went with the probe.
    Wait(3);
    EXPECT_THAT(Calls(), ElementsAre("disabled", "destroyed"));
}

TEST_F(Scene, AFaultySceneDoesNotLoadAndTheErrorNamesTheFileAndTheFault) {
    // Pairs a scene with a part of the error it must give. Faults inside a Later part count as
    // well, and such a part may not declare an id or add to a list of a manager that was built
    // before it.
    const std::pair<const char*, const char*> faults[] = {
        {R"(Button { id: b; Listener { target: b; method: "Explode" } })", "no method \"Explode\""},
        {R"(Button { id: b; Listener { event: "onSneeze"; target: b; method: "Click" } })", "no event \"onSneeze\""},
        {R"(Button { Listener { call: "Nobody.Home" } })", "no target for \"Nobody.Home\""},
        {R"(Label { id: l; name: "x"; ReturnToState { machine: l } })", "in \"x\": machine must be a States"},
        {R"(SceneObject { ReturnToState {} })", "machine is not linked"},
        {R"(SceneObject { linkedTo: "Menu.nothing" })", "no Menu.nothing"},
        {R"(SceneObject { States { initial: "absent" } })", "no state \"absent\""},
        {R"(SceneObject { Later { SceneObject { ReturnToState {} } } })", "machine is not linked"},
        {R"(SceneObject { Later { SceneObject { id: named } } })", "declares an id"},
        {R"(SceneObject { States {} Later { SceneObject { name: "s"; linkedTo: "States.stateList" } } })",
         "States.stateList is a list of a manager built before this Later part"},
    };
    for (const auto& [qml, fault] : faults) {
        // The matcher calls the function itself to catch the exception, so loading is wrapped in a
        // lambda.
        const auto load = [this, qml = qml] { Show(qml); };
        EXPECT_THAT(load, testing::ThrowsMessage<StepError>(AllOf(HasSubstr("Test.qml"), HasSubstr(fault))));
    }
    // A scene that failed to load leaves no half-built objects under the top one.
    EXPECT_EQ(Scenes::Top()->ChildCount(), 0);
    EXPECT_THROW(Spawn("../qml/Tessaran/Button"), StepError);
}

TEST_F(Scene, AListenerThatThrowsFailsTheTestButNotTheNextListener) {
    static VoidEvent event;
    bool reached = false;
    // The reference is empty, so Click throws from within the listener.
    event.AddListener(Scenes::Top(), [] { Ref<Button>()->Click(); });
    event.AddListener(Scenes::Top(), [&] { reached = true; });
    // Invoke must turn the exception into a nonfatal failure and carry on; the macro expects that
    // failure, so this test passes.
    EXPECT_NONFATAL_FAILURE(event.Invoke(), "used an absent Button");
    EXPECT_TRUE(reached);
}

TEST_F(Scene, PosesCountYUpwardsAndSurviveReparentingAtAnyWindowSize) {
    Resize({960, 720});
    const auto root = Show(R"(ScreenLayer {
        SceneObject { name: "a"; x: 100; y: 0; width: 200; height: 100 }
        SceneObject { name: "b"; x: 1000; y: 500; width: 400; height: 400 }
    })");
    const auto a = root->Child("a"), b = root->Child("b");
    // The centre of "a", counted from the bottom: x is 100 + 200 / 2 = 200, and y is 1440 less 0 +
    // 100 / 2 = 50. The window is 720 high, yet the scene keeps its own height of 1440.
    EXPECT_EQ(a->Position(), QVector3D(200, 1440 - 50, 0));

    b->SetLocalRotation(Euler(0, 0, 90));
    a->SetParent(b);
    // A new parent, even a turned one, leaves the object where it was in the scene; the tolerance
    // takes up rounding.
    EXPECT_LT(a->Position().distanceToPoint({200, 1390, 0}), 0.1);
    a->SetLocalPosition({100, 0, 0});
    // "b" is turned by 90 degrees, so 100 along its own x axis is 100 upwards in the scene.
    EXPECT_LT(a->Position().distanceToPoint(b->Position() + QVector3D(0, 100, 0)), 0.1);
}

TEST_F(Scene, OnlyTheTopmostObjectIsPickedAndAPanelInFrontKeepsThePointer) {
    const auto root = Show(R"(ScreenLayer {
        SceneObject { name: "over"; z: 1; x: 100; width: 200; height: 200; pickable: true }
        SceneObject { name: "under"; width: 200; height: 200; pickable: true }
        Panel { z: 2; y: 150; width: 300; height: 50 }
    })");
    StartedProbe(root->Child("over"));
    StartedProbe(root->Child("under"));
    // At 150,50 both objects overlap and "over" wins by its z. At 50,50 there is only "under". At
    // 50,175 the panel lies in front and keeps the click, so nothing is noted although "under" is
    // there too.
    driver.DoubleClick("150,50");
    driver.Click("50,50");
    driver.Click("50,175");
    EXPECT_THAT(Calls(), ElementsAre("over1", "over2", "under1"));
}

TEST_F(Scene, APartBuiltWhenAskedWaitsThroughEveryStageAndThenLinksIntoItsScene) {
    SpawnBothWays(R"(import Tessaran
        SceneObject {
            SceneObject {
                name: "Screen"
                States { id: machine; initial: "" }
                Later {
                    whenAsked: true
                    SceneObject { name: "Map"; ReturnToState { machine: machine } }
                }
            }
        })",
                  [&](const Ref<SceneObject>& root, LaterParts later) {
                      const auto screen = root->Child("Screen");
                      // Builds the stages that come on their own. A part marked whenAsked is not
                      // among them, nor is it built by LaterParts::Build, so the child count is 0
                      // in both rounds.
                      if (later == LaterParts::Leave) BuildLaterParts(*root);
                      EXPECT_FALSE(HasLaterParts(*root)) << "a part that waits to be asked leaves no stage undone";
                      EXPECT_EQ(screen->ChildCount(), 0);

                      Later& part = *screen->findChild<Later*>();
                      BuildAskedPart(part);
                      // Asking again has to do nothing; a second "Map" would show in the count.
                      BuildAskedPart(part);
                      ASSERT_EQ(screen->ChildCount(), 1) << "built once";
                      const auto returner = screen->Child("Map")->Find<ReturnToState>();
                      ASSERT_TRUE(returner);
                      // The id was declared outside the part, and a part built afterwards must
                      // still link to that very States.
                      EXPECT_EQ(returner->state, screen->Find<States>());
                      EXPECT_TRUE(returner->Object()->IsLive());
                  });
}

TEST_F(Scene, ALaterPartGoesWhereItIsDeclaredWhetherItIsBuiltAtOnceOrWhenAskedFor) {
    const auto names = [](const auto& list, auto name) {
        QStringList found;
        for (const auto& one : list) found << name(*one);
        return found;
    };
    SpawnBothWays(R"(import Tessaran
        SceneObject {
            SceneObject {
                name: "Pages"
                States { id: machine; fromChildren: true; initial: "First" }
                SceneObject { name: "First" }
                Later {
                    SceneObject { name: "Second"; ReturnToState { machine: machine } }
                    SceneObject { name: "Third" }
                }
            }
        })",
                  [&](const Ref<SceneObject>& root, LaterParts later) {
                      const auto pages = root->Child("Pages");
                      const auto machine = pages->Find<States>();
                      // Only this round can see the scene before its later part exists: one child,
                      // and one state taken from it.
                      if (later == LaterParts::Leave) {
                          EXPECT_TRUE(HasLaterParts(*root));
                          EXPECT_EQ(pages->ChildCount(), 1);
                          EXPECT_EQ(machine->stateList.size(), 1);
                          BuildLaterParts(*root);
                      }
                      EXPECT_FALSE(HasLaterParts(*root));
                      // Children and states have to end up in the order of declaration, whichever
                      // round this is.
                      EXPECT_THAT(names(pages->Children(), [](auto& child) { return child.Name(); }),
                                  ElementsAre("First", "Second", "Third"));
                      EXPECT_THAT(names(machine->stateList, [](auto& state) { return state.sName; }),
                                  ElementsAre("First", "Second", "Third"));
                      EXPECT_TRUE(pages->Child("First")->IsLive());
                      EXPECT_FALSE(pages->Child("Second")->IsLive());

                      machine->OpenState("Second");
                      Step();
                      const auto returner = pages->Child("Second")->Find<ReturnToState>();
                      EXPECT_TRUE(returner->IsRunning());
                      EXPECT_EQ(returner->state, machine);
                      EXPECT_FALSE(pages->Child("First")->IsLive());
                  });
}

class DebugOnlyPart : public Scene, public testing::WithParamInterface<bool> {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the choice is in place when
    // the fixture is set up.
    DebugOnlyPart() { platform.debugBuild = GetParam(); }
};

TEST_P(DebugOnlyPart, IsBuiltInADebugBuildOnlyWhetherAtOnceOrWhenAskedFor) {
    const QStringList expected = GetParam() ? QStringList{"Cheats", "Shared"} : QStringList{"Shared"};
    SpawnBothWays(R"(import Tessaran
        SceneObject {
            SceneObject {
                name: "Tools"
                Later { debugOnly: true; SceneObject { name: "Cheats" } }
                Later { SceneObject { name: "Shared" } }
            }
        })",
                  [&](const Ref<SceneObject>& root, LaterParts later) {
                      if (later == LaterParts::Leave) BuildLaterParts(*root);
                      // A part left out because of debugOnly must not count as outstanding, or the
                      // scene would never be complete.
                      EXPECT_FALSE(HasLaterParts(*root));
                      QStringList built;
                      for (const auto& child : root->Child("Tools")->Children()) built << child->Name();
                      EXPECT_EQ(built, expected);
                  });
}

// Runs with false and with true, and each run spawns both ways, which makes four cases.
INSTANTIATE_TEST_SUITE_P(Builds, DebugOnlyPart, testing::Bool());

TEST_F(Scene, ATemplateBegunOnQmlsOwnThreadIsWaitedForWhenSpawned) {
    // Spawned at once, while QML's thread is still at it, and once more when it has long finished.
    PrepareTemplate("Prefabs/MenuCard");
    // Begun but never spawned here; whatever becomes of it must not disturb the spawns below.
    PrepareTemplate("Prefabs/None");
    for (int spawn = 0; spawn < 2; ++spawn) {
        const auto card = Spawn("Prefabs/MenuCard");
        EXPECT_TRUE(card.As<Picture>());
        card->DestroyNow();
        Step();
    }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndRefusesNonsense) {
    // Each key is a time and a value, and the times have to rise: "1:0, 0:1" is refused.
    const Curve curve("0:0, 1:1, 2:1, 3:0");
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    // Halfway between two keys of the same value the curve stays flat, where a smooth curve
    // without a limit would swing above 1. Ahead of the first key, the value of that key holds.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1);
    EXPECT_GT(curve.Evaluate(0.5f), 0.4f);
    EXPECT_FLOAT_EQ(Curve("linear").Evaluate(0.25f), 0.25f);
    EXPECT_THROW(Curve("1:0, 0:1"), StepError);
}

}  // namespace
