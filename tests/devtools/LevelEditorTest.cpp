// The level editor: composing decks, saving and loading levels across a restart, and playing one.

#include "devtools/editor/DebugLevelEditor.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "journeys/MatchJourney.h"
#include "match/state/GameState.h"

namespace {

// Builds levels in the editor by clicking and typing as a user would, then checks the deck
// counters, the text stored in Preferences and the match dealt from a level. Saved levels are kept
// under one preference key, one JSON object to a line, and the editor's dropdown lists them after
// the option New. Launch restarts the client between saving and loading, so what is loaded must
// come from that stored text.
class LevelEditorTest : public MatchJourney {
protected:
    LevelEditorTest() {
        platform.debugBuild = true;
        serverOptions.allowCheats = true;
    }
    // Pass false after a second Launch, when the client reaches the main menu without signing in
    // again. A failed ASSERT leaves only this helper, and the test that called it goes on.
    void OpenEditor(bool signIn = true) {
        if (signIn) SignIn();
        Click("Button_DevTools");
        Click("Button_LevelEditor");
        ASSERT_TRUE(WaitForMenu("LevelEditor"));
    }
    static DebugLevelEditor& Editor() { return *Component::FindAny<DebugLevelEditor>(); }
    // The tab is chosen first, since the card goes to the deck on show. The search text stays in
    // place, so a further click on Button_AddCard adds another copy of the same card.
    void AddCard(const QString& name, const QString& tab) {
        Click(tab);
        Fill("Input_CardSearch", name);
        Click("Button_AddCard");
    }
    /// A button of the cell of that card in the deck on show.
    void ClickCell(const QString& card, const QString& button) {
        const Ref<SceneObject> cell = Editor().GetParent()->Child(card);
        ASSERT_TRUE(cell) << card;
        // The click lands on the centre of this cell's own button, because the cells of other
        // cards use the same button names.
        driver.Click(Driver::CentreOf(cell->Child(button)));
        Step();
    }
    // Gives an empty text when the deck on show has no cell for the card.
    static QString Shown(const QString& card) {
        const Ref<SceneObject> cell = Editor().GetParent()->Child(card);
        return cell ? cell->FindBelow<Label>()->Text() : QString();
    }
};

TEST_F(LevelEditorTest, DecksCountTheirCardsAndRefuseCardsThatDoNotBelong) {
    OpenEditor();
    // The search ignores case: "parlan" finds the card titled Parlan. Two adds share one cell
    // marked (2), and the cell's own add button then makes it 3.
    AddCard("parlan", "Tab_StarterDeck");
    Click("Button_AddCard");
    EXPECT_EQ(Shown("Parlan"), "Parlan(2)");
    EXPECT_EQ(Editor().starterDeckCount->Text(), "2");
    ClickCell("Parlan", "Button Add");
    EXPECT_EQ(Editor().starterDeckCount->Text(), "3");

    AddCard("Burnt Letters", "Tab_VillainDeck");
    // A refused card raises an alert and leaves the count at 0. The alert is closed before the
    // next card is added.
    EXPECT_TRUE(driver.Shows("Can't add Burnt Letters to the VILLAIN Deck"));
    Click("Button_OKAlert");
    EXPECT_EQ(Editor().villainDeckCount->Text(), "0");
    AddCard("Scheme Twist", "Tab_VillainDeck");
    EXPECT_EQ(Editor().villainDeckCount->Text(), "1");
    Shot("level-editor");

    Click("Tab_StarterDeck");
    // Three removals take the count from 3 to 0, and the cell goes away with the last copy.
    for (int i = 0; i < 3; ++i) ClickCell("Parlan", "Button Remove");
    EXPECT_FALSE(Editor().GetParent()->Child("Parlan"));
    EXPECT_EQ(Editor().starterDeckCount->Text(), "0");
}

TEST_F(LevelEditorTest, ALevelIsSavedUnderANameAndLoadedAfterARestart) {
    OpenEditor();
    AddCard("Stockel", "Tab_StarterDeck");
    Click("Button_AddCard");
    AddCard("Villager", "Tab_VillainDeck");
    // An empty name is refused, and so is "new", which matches the dropdown's own New option
    // whatever its case. Neither attempt may write to the preferences.
    const struct {
        const char* name;
        const char* alert;
    } refusals[] = {{"", "Give the level a name before you save it"}, {"new", "\"New\" is taken"}};
    for (const auto& refusal : refusals) {
        Fill("Input_LevelName", refusal.name);
        Click("Button_SaveLevel");
        EXPECT_TRUE(driver.Shows(refusal.alert)) << refusal.name;
        Click("Button_OKAlert");
    }
    EXPECT_EQ(Preferences::GetString(DebugLevelEditor::kSavedData), "");

    Fill("Input_LevelName", "Stockel training");
    // A mastermind other than the first is chosen so that finding 3 again after the restart shows
    // that the choice was stored.
    Editor().ChangeMastermind(3);
    Click("Button_SaveLevel");
    const QString saved = Preferences::GetString(DebugLevelEditor::kSavedData);
    EXPECT_EQ(saved.count('\n'), 1) << "saved once, on one line";
    EXPECT_TRUE(saved.contains(R"("starterDeck":[{"cardName":"Stockel","expansion":"core","count":2}])")) << saved;
    Fill("Input_LevelName", "Stockel training");
    Click("Button_SaveLevel");
    EXPECT_EQ(Preferences::GetString(DebugLevelEditor::kSavedData), saved) << "saving again replaces it";

    Launch();
    ASSERT_TRUE(WaitForMenu("Main"));
    OpenEditor(false);
    // The editor opens with empty decks, so the counts seen after choosing a level come from
    // loading it.
    EXPECT_EQ(Editor().starterDeckCount->Text(), "0");
    // Option 0 is New, so the first saved level is option 1.
    Editor().loadedLevelsDropdown->SetValue(1);
    Step();
    EXPECT_EQ(Editor().starterDeckCount->Text(), "2");
    EXPECT_EQ(Editor().villainDeckCount->Text(), "1");
    EXPECT_EQ(Editor().mastermindDropdown->Value(), 3);
    Click("Tab_StarterDeck");
    ClickCell("Stockel", "Button Add");
    EXPECT_EQ(Editor().starterDeckCount->Text(), "3") << "a loaded cell acts on its own deck";
}

TEST_F(LevelEditorTest, ALineThatIsNoLevelCostsOnlyItselfAndIsKeptBySaving) {
    SignIn();
    const QString alpha = R"({"savedLevelName":"Alpha","woundStack":4})";
    const QString beta = R"({"savedLevelName":"Beta","woundStack":6})";
    // The stored text holds Alpha, an empty line, a line that is not JSON, and Beta. It is written
    // before Launch so that the restarted client finds it.
    Preferences::SetString(DebugLevelEditor::kSavedData, alpha + "\n\nnot json {\n" + beta + "\n");
    Launch();
    ASSERT_TRUE(WaitForMenu("Main"));
    OpenEditor(false);
    EXPECT_EQ(Editor().loadedLevelsDropdown->Options(), QStringList({"New", "Alpha", "Beta"}));
    // Beta is option 2, but in the stored text two lines that are no level stand between it and
    // Alpha. Reading the line at the option's own position would miss it; 6 wounds instead of
    // Alpha's 4 show that the right level was loaded.
    Editor().loadedLevelsDropdown->SetValue(2);
    Step();
    EXPECT_EQ(Editor().woundDeck, 6) << "the option loads its own level";

    // Going back to New makes Gamma an additional level and leaves Beta, chosen just before,
    // unchanged.
    Editor().loadedLevelsDropdown->SetValue(0);
    Fill("Input_LevelName", "Gamma");
    Click("Button_SaveLevel");
    EXPECT_EQ(Editor().loadedLevelsDropdown->Options(), QStringList({"New", "Alpha", "Beta", "Gamma"}));
    // Empty parts are skipped, so neither a blank line nor the final line break counts: three kept
    // lines and Gamma make 4.
    const QStringList lines = Preferences::GetString(DebugLevelEditor::kSavedData).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << lines.join(" | ").toStdString();
    EXPECT_EQ(lines.mid(0, 3), QStringList({alpha, "not json {", beta})) << "kept as they were";
    EXPECT_TRUE(lines[3].contains(R"("savedLevelName":"Gamma")")) << lines[3].toStdString();

    // Saving over a level after the unreadable line replaces that level, not the line.
    Editor().loadedLevelsDropdown->SetValue(2);
    Step();
    Fill("Input_Wounds", "9");
    Click("Button_SaveLevel");
    const QStringList after = Preferences::GetString(DebugLevelEditor::kSavedData).split('\n', Qt::SkipEmptyParts);
    // There are still four lines, so Beta was replaced in place. It is the second level but the
    // third line, and a position counted among levels alone would have hit the unreadable line.
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[1], "not json {");
    EXPECT_TRUE(after[2].contains(R"("savedLevelName":"Beta")") && after[2].contains(R"("woundStack":9)"))
        << after[2].toStdString();
}

TEST_F(LevelEditorTest, PlayingALevelDealsItsDecks) {
    OpenEditor();
    AddCard("Stockel", "Tab_StarterDeck");
    // AddCard has already added one Stockel, so eleven more clicks make the twelve expected in the
    // starting deck.
    for (int i = 0; i < 11; ++i) Click("Button_AddCard");
    AddCard("Scheme Twist", "Tab_VillainDeck");
    Fill("Input_Wounds", "5");
    Fill("Input_StartingSchemeCount", "2");
    // Clicking another field takes the focus away from the scheme count before the level is
    // played.
    Click("Input_LevelName");
    Click("Button_PlayLevel");
    // value(0) gives an empty text when no such request was recorded, so the checks below fail
    // normally instead of reading past the end of the list.
    const QString sent = requests.filter("levelEditor").value(0);
    EXPECT_TRUE(sent.contains(R"("heroes":[],"villains":[],"henchmen":[])")) << sent;
    EXPECT_TRUE(sent.contains(R"("lobbyType":"4")")) << sent;
    // GameState::Reference may still be null while the match is being set up, so it is tested
    // before gameStart is read.
    ASSERT_TRUE(WaitUntil([] { return GameState::Reference && GameState::Reference->gameStart; }, 30));
    const standin::CustomDecks& decks = Match().Setup().customDecks;
    EXPECT_EQ(decks.startingDeck, QStringList(12, "Stockel"));
    EXPECT_EQ(decks.woundStack, 5);
    EXPECT_EQ(decks.startingTwists, 2);
    ASSERT_TRUE(WaitForOwnMove());
    Shot("level-played");
}

}  // namespace
