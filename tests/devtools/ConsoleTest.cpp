/*
 * Feeds command lines to the developers' console and checks its JSON answers against a small
 * scene. The opener buttons all ask for the state "one", so the current state tells whether a
 * click arrived. That state is itself read through the console, with a get command.
 */
#include "devtools/console/Console.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "support/ClientTest.h"

namespace {

class ConsoleTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // In QML a later sibling lies on top, so the panel covers the button at y 200 only while
        // it is declared after it.
        Show(R"(ScreenLayer {
            States { id: pages; loadingOverlay: open; stateList: [State { sName: "one" }, State { sName: "two words" }] }
            component Opener: Button { Listener { target: pages; method: "OpenState"; argument: "one" } }
            Opener { id: open; text: "Open it" }
            Opener { y: 100; text: "Disabled"; interactable: false }
            Opener { y: 200; text: "Covered" }
            Panel { y: 200; width: 400; height: 100 }
            InputField { y: 400; name: "secret"; password: true }
        })");
    }

    // Each line gets a new Console, so whatever carries over between commands, such as the focused
    // field, lives in the scene or the driver. An answer that is not a JSON object becomes an
    // empty one.
    QJsonObject Run(const QString& line) { return QJsonDocument::fromJson(Console(driver).Answer(line)).object(); }
    QString State() { return Run("get States.currentState")["value"].toString(); }
};

TEST_F(ConsoleTest, ClicksAreRealSoCoveredAndDisabledButtonsDoNothing) {
    Run("click Disabled");
    Run("click Covered");
    EXPECT_EQ(State(), "");
    for (const char* target : {"'Open it'", "Open\\ it", "States.loadingOverlay", "30,30"}) {
        // Four spellings reach the same button: quoted, with an escaped blank, by a property and
        // by a point. Closing all states first keeps an earlier "one" from passing for a new
        // click.
        Run("call States.CloseAll");
        EXPECT_TRUE(Run(QString("click ") + target)["ok"].toBool()) << target;
        EXPECT_EQ(State(), "one") << target;
    }
}

TEST_F(ConsoleTest, ScreenSaysWhatCanBeClickedAndHidesPasswords) {
    Run("click secret");
    Run("type abc");
    QStringList seen;
    for (const auto item : Run("screen")["items"].toArray()) {
        seen << item.toObject()["text"].toString() + (item.toObject()["clickable"].toBool() ? "+" : "-");
    }
    EXPECT_THAT(seen, testing::ElementsAre("Open it+", "Disabled-", "Covered-", "***+"));
}

TEST_F(ConsoleTest, CallsPickTheOverloadAndSetsChangeFields) {
    // The number picks the overload that takes an index, counted from 0, so 1 opens "two words".
    Run("call States.OpenState 1");
    EXPECT_EQ(State(), "two words");
    EXPECT_TRUE(Run("call States.IsStateOn \"two words\"")["value"].toBool());
    // The list is written as JSON; "x" names no state of the scene, and the step must end on
    // "one".
    Run(R"(set States.stackOfStates '["x", "one"]')");
    Run("call States.GoToNextStateInStack");
    EXPECT_EQ(State(), "one");
}

TEST_F(ConsoleTest, ABadCommandSaysWhy) {
    for (const char* line : {"dance", "click", "click Nothing", "click 'open", "wait soon", "key Nope", "get Nobody.x",
                             "get States.nothing", "set States.currentStateIndex many", "call States.OpenState"}) {
        const QJsonObject answer = Run(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_NE(answer["error"].toString(), "") << line;
    }
}

}  // namespace
