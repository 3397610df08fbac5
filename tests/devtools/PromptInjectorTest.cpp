// The prompt injector: digit keys queue test prompts in a running match, which end by themselves.

#include <QQuickWindow>

#include "catalogue/cards/CardDataBase.h"
#include "devtools/prompts/PromptTest.h"
#include "devtools/tracing/DebugPrompts.h"
#include "engine/core/Screen.h"
#include "journeys/MatchJourney.h"
#include "prompts/queue/PromptManager.h"

namespace {

class PromptInjectorTest : public MatchJourney {
protected:
    PromptInjectorTest() { platform.debugBuild = true; }
    void SetUp() override {
        MatchJourney::SetUp();
        SignIn();
        Deal();
        Injector().testCloseTime = 1;
    }
    static PromptTest& Injector() { return *Component::FindAny<PromptTest>(); }
    static void KeyEvent(QEvent::Type type, Qt::Key key) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QCoreApplication::sendEvent(Screen::Window(), &event);
    }
    /// Shift held while the digits are typed.
    void TypeWithShift(std::initializer_list<Qt::Key> digits) {
        KeyEvent(QEvent::KeyPress, Qt::Key_Shift);
        Step();
        for (const Qt::Key digit : digits) driver.Key(QKeySequence(digit).toString());
        KeyEvent(QEvent::KeyRelease, Qt::Key_Shift);
        Step();
    }
    static Prompt* Queued(int number) { return PromptManager::Reference->FindPrompt(number); }
};

TEST_F(PromptInjectorTest, DigitsQueueTestPromptsThatEndByThemselves) {
    TypeWithShift({Qt::Key_1, Qt::Key_5});
    ASSERT_TRUE(Queued(15));
    EXPECT_EQ(Queued(15)->cardNames, Names(2, "Rampart Sergeant"));
    Shot("injected-prompt");
    ASSERT_TRUE(WaitUntil([] { return !Queued(15); }, 5));

    TypeWithShift({Qt::Key_0, Qt::Key_5});
    ASSERT_TRUE(Queued(5)) << "leading zeros are dropped";
    EXPECT_EQ(Queued(5)->from, "discard");
    ASSERT_TRUE(WaitUntil([] { return !Queued(5); }, 5));

    Injector().negativePrompt = true;
    EXPECT_EQ(PromptTest::TestPrompt(-6).addToDiscard.cardName, CardDataBase::TitleOfUid(5003));
    driver.Key("6");
    Step();
    EXPECT_EQ(PromptManager::Reference->promptHistory.back(), -6);
    ASSERT_TRUE(WaitUntil([] { return !Queued(-6); }, 5));

    const int before = PromptManager::Reference->promptHistory.size();
    driver.Key("2");
    Step();
    EXPECT_EQ(PromptManager::Reference->promptHistory.size(), before) << "-2 queues nothing";
    EXPECT_EQ(Injector().neg_2_AmbushData.cardName, "Mottle Skulkers");

    Click("Button_Chat");
    Click("Input_Chat");
    driver.Type("7");
    Step();
    EXPECT_FALSE(Queued(-7)) << "a digit typed into the chat";
}

TEST_F(PromptInjectorTest, TheTimelineShowsWhoEndedEachPrompt) {
    driver.Key("1");
    Step();
    ASSERT_TRUE(WaitUntil([] { return !Queued(1); }, 5));
    const QStringList rows = Component::FindAny<DebugPrompts>()->Rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_THAT(rows.last().toStdString(), testing::MatchesRegex(R"(1 [01]\.[0-9][0-9] C)"));
}

}  // namespace
