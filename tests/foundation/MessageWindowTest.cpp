/*
 * Opens the shared message window over a small scene and answers it by mouse and keyboard. The
 * scene's button opens a notice that can be ticked away, and its label shows when that notice was
 * confirmed. Answers to the question gather as letters in one string, so both their number and
 * their order are checked.
 */
#include "foundation/message/MessageWindow.h"

#include "support/ClientTest.h"

namespace {

class MessageWindowTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        scene = Show(R"(ScreenLayer {
            Button {
                text: "Open"
                Listener { target: notice; method: "_ShowWindow" }
            }
            DontShowAgain {
                id: notice; title: "Mind"; message: "The step"; playerPref: "step"
                Listener { target: count; method: "text"; argument: "confirmed" }
            }
            Label { id: count; y: 200 }
            MessageLayer {}
        })");
        window = MessageWindow::Reference;
    }

    void Ask() {
        window->DisplayMessageWithOptions(
            "Quit?", "<b>Really</b>?", [this] { answers += "y"; }, [this] { answers += "n"; },
            MessageAnswers::acceptDeny);
    }

    Ref<SceneObject> scene;
    Ref<MessageWindow> window;
    QString answers;
};

TEST_F(MessageWindowTest, ANewMessageReplacesTheOldAndOnlyThePlainFormClosesItself) {
    Ask();
    Click("Accept");
    Click("Deny");
    // Both buttons could be clicked in turn, so a window with options stays open after an answer.
    EXPECT_EQ(answers, "yn");
    EXPECT_TRUE(driver.Shows("<b>Really</b>?"));
    EXPECT_FALSE(driver.CanClick("Open"));
    Shot("question");

    window->DisplayMessage("Note", "Second");
    Click("OK");
    EXPECT_FALSE(window->windowOpen);
    EXPECT_EQ(answers, "yn");
}

TEST_F(MessageWindowTest, TheKeyboardAnswersButAStrayReturnDoesNotSayYes) {
    Ask();
    for (const char* key : {"Return", "Esc", "Tab", "Return", "Right", "Space"}) driver.Key(key);
    // The first Return and Esc together give one "n"; after Tab, Return gives "y"; after Right,
    // Space gives "n".
    EXPECT_EQ(answers, "nyn");

    window->DisplayMessage("Note", "Text");
    driver.Key("Return");
    EXPECT_FALSE(window->windowOpen);
}

TEST_F(MessageWindowTest, ATickedNoticeIsNotShownAgain) {
    Click("Open");
    Click("OK");
    // Closing without the tick does not count, so the notice opens again here.
    Click("Open");
    Click("Don't show this again");
    Click("OK");
    EXPECT_TRUE(driver.Shows("confirmed"));
    Click("Open");
    EXPECT_FALSE(window->windowOpen);
}

}  // namespace
