// The traffic log, the prompt timeline, the path tracer and the request builder, on their own.

#include "campaign/rewards/UpdateUI_Prestige.h"
#include "catalogue/cards/CardDataBase.h"
#include "devtools/debug/DebugScripts.h"
#include "devtools/harness/TestComponents.h"
#include "devtools/injection/DebugSendJson.h"
#include "devtools/tracing/DebugPaths.h"
#include "devtools/tracing/DebugPlaybackServerMessages.h"
#include "devtools/tracing/DebugPrompts.h"
#include "engine/picture/Picture.h"
#include "support/ClientTest.h"

using testing::ElementsAre;

namespace {

// Tests the tracing tools without a server: SetUp builds a small scene holding the traffic log,
// the prompt timeline, the path tracer and the request builder, and the tests call them directly.
// Flags and search texts set on a component take effect at the next Step. A second fixture further
// down does the same for small debug scripts, with a scene made for each test that needs one.
class TracingTest : public ClientTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, so the client already starts as a debug build.
        platform.debugBuild = true;
        ClientTest::SetUp();
        // The first path lists the function TestBody in two spellings and one other function; the
        // second path has TestBody too. GoogleTest runs the body of a test in a method of that
        // name, so a step traced from a test matches these entries.
        Show(R"(SceneObject {
            DebugPlaybackServerMessages {}
            DebugPrompts { parent: rows }
            SceneObject { id: rows }
            DebugPaths {
                debugPaths: [
                    TracedPath { name: "Sign In"; stepsOnPath: [StepOnPath { functionName: "TestBody" }, StepOnPath { functionName: "testbody" }, StepOnPath { functionName: "Other" }] },
                    TracedPath { name: "Elsewhere"; stepsOnPath: [StepOnPath { functionName: "TestBody" }] }
                ]
            }
            DebugSendJson { enabled: true }
        })");
        Step();
    }
    static DebugPlaybackServerMessages& Log() { return *DebugPlaybackServerMessages::Reference; }
    // Gives texts numbered from 0, such as {"sent":0}, so the first one left in a full log tells
    // how many were dropped.
    static QStringList Numbered(const QString& prefix, int count) {
        QStringList texts;
        for (int i = 0; i < count; ++i) texts << QString(R"({"%1":%2})").arg(prefix).arg(i);
        return texts;
    }
};

TEST_F(TracingTest, TheLogKeepsTheLastTextsWithoutPingsTokensOrSecrets) {
    // One text more than the log holds: of 0 to 30 the oldest is dropped, and the list starts at
    // 1. The sixteen sent texts do the same to a list of 15.
    for (const QString& text : Numbered("received", 31)) Log().AddMessage(text);
    for (const QString& text : Numbered("sent", 16)) Log().AddSentMessage(text);
    EXPECT_EQ(Log().ReceivedMessages().size(), 30);
    EXPECT_EQ(Log().ReceivedMessages().first(), R"({"received":1})");
    EXPECT_EQ(Log().SentMessages().size(), 15);
    EXPECT_EQ(Log().SentMessages().first(), R"({"sent":1})");
    // The combined log has a limit of its own, 10 lines, and marks a line with its time and
    // direction.
    EXPECT_EQ(Log().MasterLog().size(), 10);
    EXPECT_THAT(Log().MasterLog().last().toStdString(), testing::MatchesRegex(R"(..:..:..: SENT: \{"sent":15\})"));

    Log().ClearMessages();
    Log().AddSentMessage("{}");
    // A message with a token is left out completely, while one with a security answer or an email
    // is kept with those values masked.
    Log().AddSentMessage(R"({"login":true,"username":"ann","token":"abc123"})");
    // The space after the colon must not hide the token from the check.
    Log().AddMessage(R"({"messageId":"resumeGame","token": "abc123"})");
    Log().AddSentMessage(R"({"profile":true,"securityAnswer":"rex","email":"ann@example.org"})");
    EXPECT_THAT(Log().SentMessages(), ElementsAre("{}", R"({"profile":true,"securityAnswer":"***","email":"***"})"));
    EXPECT_THAT(Log().ReceivedMessages(), testing::IsEmpty());
    // The combined log is a separate list, so it is checked for the same values.
    for (const QString& line : Log().MasterLog()) {
        EXPECT_FALSE(line.contains("abc123") || line.contains("rex") || line.contains("example")) << line;
    }
}

TEST_F(TracingTest, SearchIgnoresCaseAndSharingCopiesEveryReceivedMessage) {
    for (const char* text :
         {R"({"messageId":"GameOver"})", R"({"messageId":"drawCard"})", R"({"messageId":"gameover"})"})
        Log().AddMessage(text);
    Log().searchString = "gameOVER";
    Step();
    EXPECT_THAT(Log().SearchMessages(), ElementsAre(R"({"messageId":"GameOver"})", R"({"messageId":"gameover"})"));

    Log()._bShareDebugMessages();
    // Both ends of the range count, so 0 to 2 covers the three messages.
    EXPECT_EQ(Log().copyLineRange, QVector2D(0, 2));
    EXPECT_EQ(Log().copyString, Log().ReceivedMessages().join("\n\n") + "\n\n");

    Log().copyLineRange = QVector2D(1, 40);
    Log().SetCopyString();
    EXPECT_EQ(Log().copyString, R"({"messageId":"drawCard"})"
                                "\n\n"
                                R"({"messageId":"gameover"})"
                                "\n\n")
        << "a range past the end is cut to the list";
    // A range whose start lies after its end copies nothing.
    Log().copyLineRange = QVector2D(2, 1);
    Log().SetCopyString();
    EXPECT_EQ(Log().copyString, "");

    Log().ClearMessages();
    Log()._bShareDebugMessages();
    EXPECT_EQ(Log().copyString, "");
}

TEST_F(TracingTest, TheTimelineKeepsTheFirstCompletionOfEachPrompt) {
    DebugPrompts& timeline = *The<DebugPrompts>();
    DebugPrompts::Add({.promptNum = -14});
    DebugPrompts::Add({.promptNum = 7});
    Wait(1.25f);
    DebugPrompts::Complete({.promptNum = -14, .complete = true, .completedBy = completedBy::Client});
    // Prompt 99 was not added to the timeline, so its completion must not create a row.
    DebugPrompts::Complete({.promptNum = 99, .complete = true, .completedBy = completedBy::Server});
    Wait(1);
    // Comes a second later and must change nothing: the row keeps about 1.25 seconds, where the
    // later completion would give about 2.25.
    DebugPrompts::Complete({.promptNum = -14, .complete = true, .completedBy = completedBy::Server});
    const QStringList rows = timeline.Rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_THAT(rows[0].toStdString(), testing::MatchesRegex(R"(-14 1\.[23][0-9] C)"));
    // A prompt that has not been completed shows its number alone.
    EXPECT_EQ(rows[1], "7");

    timeline.clear = true;
    Step();
    EXPECT_TRUE(timeline.promptList.empty());
    // The list is empty after the first step, and the rows are read after one more.
    Step();
    EXPECT_THAT(timeline.Rows(), testing::IsEmpty());
}

TEST_F(TracingTest, StepsTickEveryPathOfTheNameWhateverItsCase) {
    DebugPaths& tracer = *The<DebugPaths>();
    // No function name is passed: the step is matched by the function that calls it, here
    // TestBody. One call ticks both spellings, giving them the orders 0 and 1.
    DebugPaths::Step("SIGN IN", &tracer, "first");
    const path& signIn = *tracer.debugPaths[0];
    EXPECT_TRUE(signIn.stepsOnPath[0]->executed);
    EXPECT_EQ(signIn.stepsOnPath[0]->order, 0);
    EXPECT_EQ(signIn.stepsOnPath[1]->order, 1);
    EXPECT_EQ(signIn.stepsOnPath[1]->additionalInfo, "first");
    EXPECT_FALSE(signIn.stepsOnPath[2]->executed);
    // This path lists the same function but has a different name, so it stays unticked.
    EXPECT_FALSE(tracer.debugPaths[1]->stepsOnPath[0]->executed);

    tracer.debugPaths[0]->clear = true;
    Step();
    EXPECT_FALSE(signIn.stepsOnPath[0]->executed);
    // Clearing also sets the counter back, so the next run's steps are numbered from 0 again.
    EXPECT_EQ(signIn.index, 0);
}

TEST_F(TracingTest, TheRequestBuilderQuotesWhatIsTextAndPastesWhatIsNot) {
    DebugSendJson& builder = *The<DebugSendJson>();
    // The third field of a parameter says that its value is not text. The first entry has a
    // sendName but no parameters; the name does not appear in the request, which is an empty
    // object.
    builder.sendData = {
        {.sendName = "empty"},
        {.parameters = {{"messageId", "gameOver"}, {"count", "3", true}, {"note", R"(a "b" {c})"}}},
    };
    EXPECT_EQ(builder.BuildSendData(0), "{}");
    // Text is quoted and its inner quotes are escaped, while the count of 3 is pasted bare.
    EXPECT_EQ(builder.BuildSendData(1), R"({"messageId":"gameOver", "count": 3, "note":"a \"b\" {c}"})");
    // For a client error, quotes inside a text become asterisks and braces become angle brackets,
    // so the value contains none of the characters that JSON gives a meaning.
    builder.clientError = true;
    EXPECT_EQ(builder.BuildSendData(1), R"({"messageId":"gameOver", "count": 3, "note":"a *b* <c>"})");
}

}  // namespace

namespace {

// Needs no SetUp of its own: some tests call static functions, and the others show a scene first.
class DebugScriptsTest : public ClientTest {};

TEST_F(DebugScriptsTest, AnglesCountFromTheRightAndAreNegativeBelow) {
    EXPECT_FLOAT_EQ(Test_AngleTest::AngleOf({1, 0}), 0);
    EXPECT_FLOAT_EQ(Test_AngleTest::AngleOf({0, 2}), 90);
    // Down and to the left gives -135, not 225, because angles below the horizontal are negative.
    EXPECT_FLOAT_EQ(Test_AngleTest::AngleOf({-1, -1}), -135);
}

TEST_F(DebugScriptsTest, AFannedHandIsPushedBackLessTowardsItsMiddle) {
    // The two places at the middle get 0, and the steps grow by one outwards. With five cards
    // those are the third and fourth, so the left side reaches 2 and the right side 1.
    EXPECT_THAT(DrawHandTest::ForwardSteps(5), ElementsAre(2, 1, 0, 0, 1));
    EXPECT_THAT(DrawHandTest::ForwardSteps(4), ElementsAre(1, 0, 0, 1));
    EXPECT_THAT(DrawHandTest::ForwardSteps(1), ElementsAre(0));
}

TEST_F(DebugScriptsTest, ThePrestigeTestShowsTheFrameOfALevel) {
    Show(R"(SceneObject {
        Picture { id: frame; width: 100; height: 100 }
        PresigeTest { prestigeFrame: frame; prestigeSlider: 1 }
    })");
    PresigeTest& test = *The<PresigeTest>();
    const Picture& frame = *test.prestigeFrame;
    for (const int level : {3, 12}) {
        test.levelSlider = level;
        test.OnEdited();
        // An index of 0 or less means that the level has no frame: the picture then has no source
        // and is fully transparent, not a blank box.
        const int index = UpdateUI_Prestige::ConvertLevelToFrame(level);
        EXPECT_EQ(frame.Source(), index <= 0 ? "" : QString("Prestige/1/%1").arg(index)) << level;
        EXPECT_EQ(frame.Color().alpha(), index <= 0 ? 0 : 255) << level;
    }
    test.currentLevel = 12;
    test.testNextFrameLevel = true;
    test.OnEdited();
    EXPECT_EQ(test.nextFrameLevel, UpdateUI_Prestige::GetNextFrameLevel(12));
    // The flag is a request and resets itself once the next frame level has been worked out.
    EXPECT_FALSE(test.testNextFrameLevel);
}

TEST_F(DebugScriptsTest, TheSmallScriptsDoWhatTheySayWhenTheyStart) {
    Show(R"(SceneObject {
        Picture { id: face; width: 100; height: 140 }
        Label { id: caption }
        QueueTest {}
        LoadSprite { image: face }
        ArrayTest { spectators: ["Ann", "Tester", "Bo"] }
        DictionaryTest { label: caption }
    })");
    Step();
    EXPECT_EQ(The<QueueTest>()->queue.size(), 10);
    EXPECT_EQ(The<LoadSprite>()->image->Source(), "CardTextures/" + CardDataBase::TitleOfUid(LoadSprite::kCardUid));
    // Tester is left out of the names, and the others keep their order.
    EXPECT_THAT(The<ArrayTest>()->names, ElementsAre("Ann", "Bo"));
    EXPECT_TRUE(The<DictionaryTest>()->DictionaryTestStringInt.contains("hello"));
}

TEST_F(DebugScriptsTest, TheFrameRateReadsAsTimeAndRate) {
    EXPECT_EQ(DisplayFPS::Format(0.02f), "20.0 ms (50 fps)");
    // The argument is the time of one frame in seconds: 1/60 is 16.67 ms, shown as 16.7, and its
    // inverse gives the rate.
    EXPECT_EQ(DisplayFPS::Format(1.f / 60), "16.7 ms (60 fps)");
}

TEST_F(DebugScriptsTest, TheHandTestDestroysOnlyThePlacesItNames) {
    // The places refer to the hand as it was given: 2 is c and 0 is a, and the repeated 2 must not
    // take b as well. The second component names no places, so d stays.
    Show(R"(SceneObject {
        SceneObject { id: a; name: "a" }
        SceneObject { id: b; name: "b" }
        SceneObject { id: c; name: "c" }
        SceneObject { id: d; name: "d" }
        DestroyHandTest { hand: [a, b, c]; indices: [2, 0, 2] }
        DestroyHandTest { hand: [d] }
    })");
    Step();
    QStringList left;
    for (const char* name : {"a", "b", "c", "d"}) {
        // An object counts as left if it is on screen or still a child of the object that holds
        // the first component, so plain scene objects that show nothing are found too.
        if (driver.Shows(name) || Component::FindEvery<DestroyHandTest>()[0]->Object()->Child(name)) left << name;
    }
    EXPECT_THAT(left, testing::ElementsAre("b", "d")) << "an empty list of places does nothing";
}

}  // namespace
