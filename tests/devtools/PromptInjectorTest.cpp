// The prompt injector: digit keys queue test prompts in a running match, which end by themselves.

#include <QQuickWindow>

#include "catalogue/cards/CardDataBase.h"
#include "devtools/console/Driver.h"
#include "devtools/prompts/PromptTest.h"
#include "devtools/tracing/DebugPrompts.h"
#include "engine/core/Screen.h"
#include "engine/picture/Picture.h"
#include "journeys/MatchJourney.h"
#include "prompts/queue/PromptManager.h"

namespace {

// Types digits into a running match and checks the test prompts that PromptTest queues for them.
// Digits typed while Shift is held form one number, and a digit typed alone is a number by itself;
// negativePrompt turns the number negative. SetUp signs in, deals a match and sets a short close
// time, so a queued prompt leaves PromptManager without an answer from the test. Other tests use
// such a prompt to check the picture of an unknown card and the rows of the prompt timeline.
class PromptInjectorTest : public MatchJourney {
protected:
    PromptInjectorTest() { platform.debugBuild = true; }
    // The base SetUp must come first, since signing in and dealing need a running client. With a
    // close time of 1 the prompts end well within the five seconds that the tests wait for them.
    void SetUp() override {
        MatchJourney::SetUp();
        SignIn();
        Deal();
        Injector().testCloseTime = 1;
    }
    static PromptTest& Injector() { return *Component::FindAny<PromptTest>(); }
    // Sends a press or a release by itself, straight to the window, so that Shift can stay down
    // across several other keys.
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
    // Null when the queue has no prompt of that number, which is how the tests notice that one has
    // ended.
    static Prompt* Queued(int number) { return PromptManager::Reference->FindPrompt(number); }
    /// What each card of that name on screen shows.
    QStringList PicturesOf(const QString& card) const {
        QStringList paths;
        for (const ScreenItem& item : driver.Items()) {
            if (item.name != card) continue;
            const Ref<Picture> picture = Picture::Of(qobject_cast<SceneObject*>(item.item));
            // A card without a picture adds an empty text, so the list still has one entry for
            // each card found.
            paths << (picture ? picture->CurrentSprite().Path() : QString());
        }
        return paths;
    }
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

    // Stays on to the end of the test, so the keys 6, 2 and 7 below stand for -6, -2 and -7.
    Injector().negativePrompt = true;
    EXPECT_EQ(PromptTest::TestPrompt(-6).addToDiscard.cardName, CardDataBase::TitleOfUid(5003));
    driver.Key("6");
    Step();
    EXPECT_EQ(PromptManager::Reference->promptHistory.back(), -6);
    ASSERT_TRUE(WaitUntil([] { return !Queued(-6); }, 5));

    // The history keeps prompts that have already ended, so an unchanged size shows that -2 was
    // not queued even for a moment.
    const int before = PromptManager::Reference->promptHistory.size();
    driver.Key("2");
    Step();
    EXPECT_EQ(PromptManager::Reference->promptHistory.size(), before) << "-2 queues nothing";
    EXPECT_EQ(Injector().neg_2_AmbushData.cardName, "Mottle Skulkers");

    Click("Button_Chat");
    // The chat field takes the focus, so the digit is text for the chat and the injector must
    // leave it alone.
    Click("Input_Chat");
    driver.Type("7");
    Step();
    EXPECT_FALSE(Queued(-7)) << "a digit typed into the chat";
}

TEST_F(PromptInjectorTest, CardsThatTheCatalogueLacksShowABareCard) {
    const QString stranger = "Rampart Sergeant";
    const QString bare = "UI/BareCard";
    // The test depends on this: a card known to the catalogue would not call for the bare picture.
    ASSERT_FALSE(CardDataBase::GetCardNames().Contains(stranger));
    compareWhenQuiet = false;

    TypeWithShift({Qt::Key_1, Qt::Key_5});
    ASSERT_TRUE(Queued(15));
    Wait(0.5f);
    EXPECT_EQ(PicturesOf(stranger), QStringList(2, bare)) << "the question";
    Shot("bare-question");
    // The question shows two cards of this name. They must be gone before the hand is expected to
    // show exactly one.
    ASSERT_TRUE(WaitUntil([] { return !Queued(15); }, 5));

    Push(R"({"messageId":"drawCard","drawCard":true,"cards":["Rampart Sergeant"]})", standin::Link::Game);
    EXPECT_TRUE(WaitUntil([&] { return PicturesOf(stranger) == QStringList{bare}; })) << "the hand";

    Click("View Piles Button");
    Wait(0.5f);
    Push(R"({"messageId":"allPiles","discardPile":[],"victoryPile":["Rampart Sergeant"],"koPile":[],"escapePile":[]})",
         standin::Link::Game);
    Click("Tab_Victory");
    Wait(0.2f);
    // One bare card is in the hand and one in the victory pile, and both are on screen together.
    EXPECT_EQ(PicturesOf(stranger).count(bare), 2) << "the pile viewer, over the hand";
    Shot("bare-pile");
}

TEST_F(PromptInjectorTest, TheTimelineShowsWhoEndedEachPrompt) {
    driver.Key("1");
    Step();
    ASSERT_TRUE(WaitUntil([] { return !Queued(1); }, 5));
    const QStringList rows = Component::FindAny<DebugPrompts>()->Rows();
    ASSERT_FALSE(rows.isEmpty());
    // A row holds the prompt's number, the seconds it lasted and a letter for who ended it, as in
    // "1 1.02 C", where C stands for the client.
    EXPECT_THAT(rows.last().toStdString(), testing::MatchesRegex(R"(1 [01]\.[0-9][0-9] C)"));
}

}  // namespace
