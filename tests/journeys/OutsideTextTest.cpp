// What players and servers write shows as written wherever a label reads our tags.

#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/widgets/BadActionMessage.h"
#include "tests/journeys/MatchJourney.h"

namespace {

/// Every tag that our labels read, a picture of a kind that they must never fetch, an entity and a stray bracket.
const QString kMarkup = "<b>x</b> <color=red>y</color> <sprite=1> &lt; <img src=https://127.0.0.1/a.png> 1 < 2";

/// One text of the servers, and the label that shows it.
struct Field {
    // Also ends the name of the screenshot and marks failures, so it should be unique among the
    // rows.
    const char* name;
    /// Opens the screen where it arrives.
    std::function<void()> before;
    /// What arrives, with %1 for the text; ' stands for ".
    QStringList messages;
    // The connection that the messages arrive on: the menu rows use the master, the match rows the
    // game server.
    standin::Link link;
    /// Reaches the label that shows it, by pointer where a player would, once the messages are handled.
    std::function<Ref<Label>()> label;
    // Turns the text that was sent into the plain text that the label must show. It is AsWritten
    // where the client adds nothing, and otherwise puts the client's own words around the text or
    // changes its case.
    std::function<QString(const QString&)> shown;
    /// Puts the screen back as it was.
    std::function<void()> after;
};

// Looks the part up in the state that the prompts are in now. Several prompts have a part called
// "displayText", so this gives the right one only after the message has switched the state, which
// is why a row holds a function and not the label itself.
Ref<Label> PromptPart(const char* name) {
    return PromptManager::Reference->promptStatesReference->GetObjectFromCurrentState(name).As<Label>();
}

QString AsWritten(const QString& text) {
    return text;
}

}  // namespace

class OutsideTextTest : public MatchJourney {
protected:
    // Takes one row through its steps: open the screen, push the messages, find the label,
    // compare, put the screen back. A failed ASSERT here leaves only this row, without its
    // "after", and the loop in the test goes on to the next row from whatever screen that leaves.
    void Run(const Field& field) {
        SCOPED_TRACE(field.name);
        if (field.before) field.before();
        // Quotes are exchanged before the text goes in, so only the template's are touched. The
        // text itself has no quotes or backslashes and can stand inside a JSON string as it is. A
        // message without %1, such as the question before the refused answer, goes out without the
        // text.
        for (QString message : field.messages) Push(message.replace('\'', '"').arg(kMarkup), field.link);
        Wait(0.6f);
        const Ref<Label> label = field.label();
        ASSERT_TRUE(label && label->IsLive());
        Shot(QString("outside-text-") + field.name);
        // Compares what a reader sees, not the markup behind it: a tag that had been obeyed would
        // be missing from the plain text.
        EXPECT_EQ(label->PlainText(), field.shown(kMarkup));
        // A label that draws styled text must not be asked for a picture; a plain one shows its markup as written.
        const bool styled = label->IsRich() || label->VisibleCharacters() >= 0;
        EXPECT_FALSE(styled && label->Markup().contains("<img"));
        if (field.after) field.after();
        Wait(0.6f);
    }

    // Starts from the main menu and leaves two screens open, the collection and the viewer over
    // it. The row that uses it has to close both.
    void OpenItemViewer() {
        Click("Collection");
        ASSERT_TRUE(WaitForMenu("Collection"));
        Click("Slot_1");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
        // The stand-in's own answer comes first.
        Wait(0.5f);
    }
    void EndPrompt() { Push(R"({"messageId":"endPrompt","endPrompt":true})", standin::Link::Game); }
    // No row closes a refusal by pointer. The wait lets it go by itself, so that the next row does
    // not meet the old reason.
    void LetRefusalFade() { Wait(3.5f); }
};

// Runs the menu rows first, from the main menu, and then deals one match in which the others
// follow each other. Each row must therefore leave the screen as it found it.
TEST_F(OutsideTextTest, ShowsLiterallyWhereverOurTagsAreRead) {
    SignIn();
    const auto master = standin::Link::Master, game = standin::Link::Game;
    // An opening that each row completes with the number of the prompt, its fields and the closing
    // brace. With "48, 'displayText': '%1'}" added it becomes a whole message of prompt 48.
    const QString question = "{'messageId': 'prompt', 'timer': 30, 'iterations': 1, 'prompt': ";

    // clang-format off
    const List<Field> inMenus{
        {"news text", {}, {"{'messageId': 'newsFeed', 'news': [{'title': 'Notice', 'displayText': '%1'}]}"}, master,
         [this] {
             Click("NewsPanel");
             Click("News0");
             return Menu::Reference->modalStates->GetObjectFromCurrentState("Text").As<Label>();
         },
         AsWritten, [this] { Click("Button_Close"); }},
        {"title of a server's message", {}, {"{'messageId': 'genericMessage', 'title': '%1', 'message': 'Hello'}"}, master,
         [] { return MessageWindow::Reference->titleText; }, AsWritten, [this] { Click("MessageWindow.oneButton"); }},
        {"server's message", {}, {"{'messageId': 'genericMessage', 'title': 'Hello', 'message': '%1'}"}, master,
         [] { return MessageWindow::Reference->messageText; }, AsWritten, [this] { Click("MessageWindow.oneButton"); }},
        {"chest of an item", [this] { OpenItemViewer(); }, {"{'messageId': 'viewItem', 'reason': 'chest', 'chestName': '%1'}"}, master,
         [] { return UpdateUI_ItemViewer::Reference->itemViewer->notOwnedText; },
         [](const QString& text) { return "Found in | " + text + " chests"; },
         [this] {
             // The first click closes the viewer, the second leaves the collection. Deal comes
             // after this row and begins at the menus.
             Click("Button_Close");
             Click("Button_Back");
             ASSERT_TRUE(WaitForMenu("Main"));
         }},
    };
    // The whole name is put in capitals, tags included: "<b>x</b>" must show as "<B>X</B>'S" with
    // "REVEAL" on the next line.
    const auto reveal = [](const QString& name) { return name.toUpper() + "'S\nREVEAL"; };
    // The four kinds of refusal at the end of the list share this one label, so they differ only
    // in the message that brings them up.
    const auto refusal = [] { return BadActionMessage::Reference->states->GetObjectFromCurrentState("reasonText").As<Label>(); };
    const List<Field> inMatch{
        {"revealing player", {}, {question + "2, 'displayname': '%1', 'cardName': 'Parlan', 'playerIndex': 0}"}, game,
         [] { return PromptPart("displayText"); }, reveal, [this] { EndPrompt(); }},
        {"revealing player of a hand card", {}, {question + "4, 'displayname': '%1', 'cardName': 'Parlan', 'location': 'hand'}"}, game,
         [] { return PromptPart("displayText"); }, reveal, [this] { EndPrompt(); }},
        {"question", {}, {question + "48, 'displayText': '%1'}"}, game,
         [] { return PromptPart("displayText"); }, AsWritten, [this] { EndPrompt(); }},
        {"question about city and hall", {}, {question + "81, 'alsoFrom': ['city', 'hq'], 'displayText': '%1'}"}, game,
         [] { return PromptPart("var_PromptText_City"); }, AsWritten, [this] { EndPrompt(); }},
        {"whom the table waits for", {}, {"{'messageId': 'endTurnWaiting', 'endTurnWaiting': true, 'displayText': '%1'}"}, game,
         [] { return PromptPart("displayText"); }, AsWritten,
         [this] { Push(R"({"messageId":"endTurnWaiting","endTurnWaiting":false})", standin::Link::Game); }},
        {"message of the table", {}, {"{'messageId': 'displayPromptMessage', 'message': '%1'}"}, game,
         [] { return PromptPart("displayText"); }, AsWritten, [this] { Click("Done"); }},
        {"focus result", {}, {"{'messageId': 'focusResponse', 'focusResponse': true, 'displayText': '%1'}"}, game,
         [] { return PromptPart("displayText"); }, [](const QString& text) { return "FOCUS SUCCESS!\n" + text; },
         [this] { Click("Done"); }},
        {"refused removal", {}, {"{'messageId': 'canKO', 'canKO': false, 'reason': '%1'}"}, game,
         refusal, AsWritten, [this] { LetRefusalFade(); }},
        {"refused answer", {}, {question + "48, 'displayText': 'Discard one.'}", "{'messageId': 'endPrompt', 'endPrompt': false, 'reason': '%1'}"}, game,
         refusal, AsWritten, [this] { EndPrompt(); LetRefusalFade(); }},
        {"refused attack", {}, {"{'messageId': 'attackResponse', 'attackResponse': false, 'reason': '%1'}"}, game,
         refusal, AsWritten, [this] { LetRefusalFade(); }},
        {"refused recruit", {}, {"{'messageId': 'recruitResponse', 'recruitResponse': false, 'reason': '%1'}"}, game,
         refusal, AsWritten, [this] { LetRefusalFade(); }},
    };
    // clang-format on

    for (const Field& field : inMenus) Run(field);
    // Has to come after the menu rows, which click through the main menu, and before the others,
    // whose labels belong to the table.
    Deal();
    for (const Field& field : inMatch) Run(field);
}
