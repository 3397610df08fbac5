/*
 * Feeds server texts to a signed-in client and checks which handlers run, in which order, and what
 * the player then sees. The test routes write to one shared list, notes, so its contents show both
 * that a handler ran and when. Receive hands a text straight to the message handler, and one text
 * may hold several messages back to back. The later tests use Push instead and read the labels,
 * windows and profile data that result.
 */
#include "match/dispatch/MessageHandler.h"

#include "campaign/energy/EnergyBar.h"
#include "campaign/raids/UpdateUI_Raids.h"
#include "engine/widgets/Label.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "journeys/JourneyTest.h"
#include "lobby/profile/UpdateUI_Profile.h"
#include "match/dispatch/Routes.h"
#include "net/account/Profile.h"
#include "net/health/QuickReconnectSnapshot.h"

namespace {

QStringList notes;

// These ids exist for the tests alone, and nothing names the object again: constructing it is
// enough for messages to find the rows. The last function of testGated runs in place of the first
// when its gate is shut, so outside a match the row notes "refused" and not "passed".
const Routes kRoutes{
    {"testNote", Gate::None, [](auto& message) { notes << json::Document(message).Root().Member("text").ToText(); }},
    {"testFailure", Gate::None, [](auto&) { throw StepError("no such card"); }},
    {"testCombo", Gate::None, [](auto&) { MessageHandler::Reference->ReorderMessages(); }},
    {"testGated", Gate::Match, [](auto&) { notes << "passed"; }, [](auto&) { notes << "refused"; }},
};

// The text is pasted into the JSON without escaping, so it must hold no quotes or backslashes.
QString Note(const QString& text) {
    return R"({"messageId":"testNote","text":")" + text + R"("})";
}

class MessageHandlerTest : public JourneyTest {
protected:
    // The list is global and would otherwise carry notes from one test into the next; gtest builds
    // a new fixture for each test.
    MessageHandlerTest() { notes.clear(); }
    static void Receive(const QString& text) { MessageHandler::Reference->ProcessMessageGame(text); }
};

TEST(Routes, NoIdHasTwoRows) {
    EXPECT_EQ(Routes::Duplicates(), QStringList());
}

TEST_F(MessageHandlerTest, AFailingHandlerIsReportedWithoutSecretsAndTheStreamGoesOn) {
    SignIn();
    ExpectError("no such card");
    // Four messages arrive in one read. The first handler throws, the second id has no row and the
    // third is refused outside a match, yet the fourth must still be handled.
    Receive(R"({"messageId":"testFailure","token":"c0ffee"}{"messageId":"unknown"}{"messageId":"testGated"})" +
            Note("after"));
    Step();
    EXPECT_EQ(notes, QStringList({"refused", "after"}));
    EXPECT_EQ(requests.filter("ExecuteMessage Error: no such card ORIGINAL MESSAGE: ").size(), 1);
    const List<QString>& snapshots = QuickReconnectSnapshot::Reference->snapShots;
    // The token of the failing message is looked for in everything that was sent, logged or kept
    // as a snapshot, since the report quotes the original message.
    EXPECT_EQ((requests + logLines + QStringList(snapshots.begin(), snapshots.end())).filter("c0ffee"), QStringList());
}

TEST_F(MessageHandlerTest, HeldMessagesFollowThePlayOnceEachAndInOrder) {
    SignIn();
    ExpectError("no such card");
    for (const QString release : {"playCard", "endPrompt"}) {
        notes.clear();
        // While messages are held, a chat that merely mentions endPrompt must not count as the
        // release, a second testCombo must not upset the hold, and two equal notes must both
        // survive. The failure between the twins is thrown during the release and must not cost
        // the second one.
        Receive(R"({"messageId":"testCombo"})" + Note("chat about endPrompt") + R"({"messageId":"testCombo"})" +
                Note("twin") + R"({"messageId":"testFailure"})" + Note("twin"));
        EXPECT_EQ(notes, QStringList());
        // The release and a new note share one read, so the held notes have to come out before
        // "later".
        Receive(R"({"messageId":")" + release + R"("})" + Note("later"));
        EXPECT_EQ(notes, QStringList({"chat about endPrompt", "twin", "twin", "later"})) << release;
    }
}

TEST_F(MessageHandlerTest, APlayThatNeverComesHoldsItsEffectsBackOnlyForAWhile) {
    SignIn();
    Receive(R"({"messageId":"testCombo"})" + Note("held"));
    // Still held after 5 and released by 11 in all, so the limit lies between the two. Afterwards
    // a new note passes at once, which shows that the hold has ended.
    Wait(5);
    EXPECT_EQ(notes, QStringList());
    Wait(6);
    EXPECT_EQ(notes, QStringList({"held"}));
    Receive(Note("after"));
    EXPECT_EQ(notes, QStringList({"held", "after"}));
}

TEST_F(MessageHandlerTest, ACombinedPlayAnnouncedOutsideAMatchHoldsNothingBack) {
    SignIn();
    Receive(R"({"messageId":"comboPlayed","comboPlayed":true})" + Note("heard"));
    EXPECT_EQ(notes, QStringList({"heard"}));
}

TEST_F(MessageHandlerTest, NumbersAtTheEndsOfTheirRangeMakeSenseOnScreen) {
    SignIn();
    // The next level would be one more than this, which an int cannot hold; the label must stay at
    // the maximum and not wrap to a negative number.
    AccountOf().profile.level = std::numeric_limits<int>::max();
    Profile::Reference->GetProfile();
    Wait(0.5f);
    EXPECT_EQ(UpdateUI_Profile::Reference->nextLevelText->Text(), "Next: 2147483647");

    // The bar shows what is left of the goal, kept between 0 and the goal: 5000 - 1200 gives 3800,
    // a huge amount gives 0 and a negative one gives the full 5000.
    const std::pair<const char*, const char*> raids[] = {
        {"-2147483648", "5000 / 5000"}, {"2147483647", "0 / 5000"}, {"1200", "3800 / 5000"}};
    for (const auto& [progress, shown] : raids) {
        Push(QString(R"({"messageId":"raidInfo","raidInfo":{"goalAmount":5000,"currentAmount":%1}})").arg(progress));
        EXPECT_EQ(UpdateUI_Raids::Reference->healthBarText->Text(), shown) << progress;
    }

    // A raid that costs less than nothing takes none of the energy.
    Push(R"({"messageId":"raidInfo","raidInfo":{"energy":-2147483648}})");
    Menu::Reference->OpenMenu("Raids");
    const EnergyBar& bar = *UpdateUI_Raids::Reference->raidEnergyBar;
    ASSERT_FALSE(bar.energySlots.empty());
    EXPECT_EQ(bar.energySlots[0]->currentState, "ready");
}

TEST_F(MessageHandlerTest, NoticesAndErrorsShowTheirWindows) {
    SignIn();
    // Each row pairs a message with the window's title and text, or with nothing where no window
    // may open. The loop closes no window, so the rows that expect none have to stand first.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"messageId":"error","error":"Something new"})", ""},
        {R"({"messageId":"serversFull","serversFull":false})", ""},
        {R"({"messageId":"error","error":"player not found"})", "Error: / player not found"},
        {R"({"messageId":"error","error":"Insufficient energy"})", "Error: / You don't have enough energy"},
        {R"({"messageId":"serverMessage","serverMessage":"Zoë }{ <b>"})", "Server Message / Zoë }{ <b>"},
        {R"({"messageId":"refreshGameState"})", "Oops! Desync Found / Please press OK to sync game."},
        {R"({"messageId":"upgradeExpansionSuccess","expansionName":"threeD"})",
         "Purchase Successful! / Enjoy THE CURSE OF ZEMBRITH's Levels"},
        {R"({"messageId":"error","error":"Could not connect"})", "Error: / Could not connect"},
    };
    for (const auto& [message, window] : cases) {
        Push(message);
        EXPECT_EQ(WindowText(), window);
    }
    EXPECT_EQ(CurrentMenu(), "Login");
}

TEST_F(MessageHandlerTest, AProfileUpdateChangesOneFieldAndOnlyToANumber) {
    SignIn();
    // The number arrives as text and under another name than the field it sets. "lots" is no
    // number, so gold keeps its 500.
    Push(R"({"messageId":"profileUpdate","name":"drawNewHand","value":"4"})");
    Push(R"({"messageId":"profileUpdate","name":"gold","value":"lots"})");
    EXPECT_EQ(Profile::Data().newHand, 4);
    EXPECT_EQ(Profile::Data().gold, 500);
}

}  // namespace
