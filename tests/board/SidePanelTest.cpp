/*
 * Checks the panel beside the table: what it says and offers for a selected card, which requests
 * its buttons send, and which cards glow. A test resumes a match, selects a card through the
 * fixture, then reads the panel's labels or clicks its buttons and looks in `requests` for the
 * JSON that went out. Answers from the server are played by hand, as a message or a direct call.
 * The last tests cover the layout, which is looked at after a new Resume because the side and the
 * screen's size are in force from there.
 */
#include "board/BoardTest.h"
#include "board/glows/CanAttackRecruit.h"
#include "board/panel/MobileUIManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/CardTexture.h"
#include "engine/core/Resources.h"
#include "engine/picture/Picture.h"
#include "engine/stage/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "prompts/queue/PromptManager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SidePanelTest : public BoardTest {
protected:
    static MobileUIManager& Panel() { return *MobileUIManager::Reference; }
    // Gives the names of the active direct children that begin with "CardGlow", in child order.
    // The prefix takes in the plain glow as well as the attack and focus ones, so a card with two
    // glows at once yields two names and fails an ElementsAre of one.
    static QStringList GlowsOn(const Ref<SceneObject>& card) {
        QStringList glows;
        for (const auto& child : card->Children())
            if (child->IsActive() && child->Name().startsWith("CardGlow")) glows << child->Name();
        return glows;
    }
};

}  // namespace

TEST_F(SidePanelTest, SaysWhatCanBeDoneWithACardOrWhyNot) {
    Resume();
    const struct {
        Ref<SceneObject> card;
        // Empty where the panel must offer no action; the texts then mostly give the reason, such
        // as too few points.
        QString action;
        QStringList texts;
    } cases[] = {
        {Board().cityList[1].obj, "ATTACK", {"Fight"}},
        {Board().cityList[0].obj, "", {"You need more attack points", "VILLAGERS CAPTURED: 2", "Herbalist"}},
        {Board().cityList[3].obj, "", {"You need a Thaumwrights Hero", "Captured hero"}},
        {Board().mastermind, "", {"Tactics Remaining: 4", "VILLAGERS CAPTURED: 1"}},
        {Board().hqList[0].obj, "RECRUIT", {}},
        {Board().hqList[1].obj, "", {"You need more recruit points to recruit this hero."}},
        {Board().hand[0].obj, "PLAY", {}},
        {Board().hand[3].obj, "", {"A Wound cannot be played"}},
        {Board().scheme, "", {"Scheme Count: 2", "Twists Drawn: 2", "seventh twist"}},
        {Board().villainDeckSlot, "", {"A card is drawn from it"}},
        {Board().officer, "RECRUIT", {}},
    };
    // The cases share one match with no reset between them, so anything left over from the card
    // before can show up as a failure. The officer must stay last, because the check after the
    // loop needs it selected.
    for (const auto& [card, action, texts] : cases) {
        SCOPED_TRACE(qPrintable(card->Name()));
        Select(card);
        Shot("panel-" + card->Name());
        const auto caption = Panel().states->GetObject("actionButtonText").As<Label>();
        // A label that is not live counts as no action, whatever text it may still hold from an
        // earlier card.
        EXPECT_EQ(caption->IsLive() ? caption->Text() : QString(), action);
        for (const QString& text : texts) EXPECT_TRUE(driver.Shows(text)) << qPrintable(text);
        EXPECT_EQ(Panel().vorrak->IsLive(), card->Name() == "Bog Ogre");
    }
    // The officer is still lifted, and its own button must not lie over this one.
    EXPECT_TRUE(driver.CanClick("Button_Allies"));
}

// A deck is no card of the catalogue: its large view shows the back of the cards, with no face asked for by its name.
TEST_F(SidePanelTest, ADeckShowsTheBackOfTheCardsInAMatchAndInATutorial) {
    Resume();
    const Ref<Picture> large = Picture::Of(Panel().selectedCard->Object());
    // The list of missing resources may already have entries from before, so its length is noted
    // and just what comes after it is judged.
    const qsizetype missingBefore = Resources::Missing().size();
    for (const bool tutorial : {false, true}) {
        GameState::Reference->isTutorialGame = tutorial;
        for (const auto& deck : {Board().villainDeckSlot, Board().hqDeckSlot}) {
            SCOPED_TRACE(qPrintable(deck->Name() + (tutorial ? " in a tutorial" : "")));
            // A hand card is selected before each deck, so that the large view has to change.
            // Without this the second deck could pass on the back left there by the first.
            Select(Board().hand[0].obj);
            Select(deck);
            EXPECT_EQ(Panel().selectedCardStates->currentState, "Selected");
            EXPECT_EQ(large->CurrentSprite().Name(), GameState::Reference->currCardBack.Name());
        }
    }
    EXPECT_THAT(Resources::Missing().mid(missingBefore), IsEmpty());
}

TEST_F(SidePanelTest, HasANoteForEveryVillager) {
    Resume();
    // Goes through the catalogue's own list, so a villager added there without a state in the
    // panel fails under its name.
    for (const QString& name : CardDataBase::GetVillagerNames())
        EXPECT_TRUE(Panel().states->ContainsState(name)) << qPrintable(name);
}

TEST_F(SidePanelTest, TheActionButtonIsDeadBetweenAFocusRequestAndItsAnswer) {
    Resume();
    Select(Board().played[1].obj);
    Shot("panel-focus");
    Click("focusButton");
    // Choosing another card does not wake the button: the lock set by the focus request lasts
    // until it is reset. The requests are then cleared, so that the filter below sees just what
    // follows.
    Select(Board().cityList[1].obj);
    requests.clear();
    Click("actionButton");
    // Leaves time for a late request; a check straight after the click could pass too early.
    Wait(2);
    EXPECT_THAT(requests.filter("attackVillain"), IsEmpty());

    // Stands in for the answer. The villain is still selected, so the same click now sends its
    // index, 1.
    Panel().ResetFocusButton();
    Click("actionButton");
    Wait(2);
    EXPECT_THAT(requests, Contains(R"({"game":true,"attackVillain":true,"index":1})"));
}

TEST_F(SidePanelTest, TeleportSetsTheCardAside) {
    Resume();
    Select(Board().hand[1].obj);
    Shot("panel-teleport");
    Click("teleportButton");
    Wait(0.2f);
    EXPECT_THAT(requests, Contains(R"({"game":true,"teleport":true,"name":"Through the Veil","index":1})"));
    // The button goes dead as soon as the request is out, but the card leaves the hand with the
    // server's message, sent below. Index 1 then takes out "Through the Veil" and the other three
    // close up in order.
    EXPECT_FALSE(driver.CanClick("teleportButton"));

    Send(R"({"messageId": "teleport", "teleport": true, "index": 1})");
    Settle();
    EXPECT_THAT(NamesOf(Board().hand), ElementsAre("Stockel", "Parlan", "Wound"));
    EXPECT_TRUE(Player::Reference->teleportWasUsed);
}

TEST_F(SidePanelTest, GlowsFollowTheFlagsAndHideDuringPrompts) {
    Resume();
    const auto villain = Board().cityList[1].obj;
    // Selecting the same card again and again must not pile up glows: after three times there is
    // still exactly one.
    for (int click = 0; click < 3; ++click) Select(villain);
    EXPECT_THAT(GlowsOn(villain), ElementsAre("CardGlowAttack"));
    EXPECT_THAT(GlowsOn(Board().cityList[0].obj), IsEmpty());
    EXPECT_THAT(GlowsOn(Board().hqList[2].obj), ElementsAre("CardGlow"));
    EXPECT_THAT(GlowsOn(Board().played[1].obj), ElementsAre("CardGlowFocus"));
    EXPECT_TRUE(CanAttackRecruit::Reference->mayorGlow->IsActive());

    Player::Reference->SetRecruit(1, false);
    PromptManager::Reference->AddPrompt(Prompt(step::ShuffleDeck));
    // Too short, and with flags for an empty space and a missing ally.
    CanAttackRecruit::Reference->SetCanAttackRecruit({true, false, true}, {0, 0, 0, 0, 0, 0, 0, 1}, {});
    // The prompt is still running, so the glow that the new flags give to space 0 has to wait. It
    // appears once Settle has let the prompt finish.
    Step();
    EXPECT_THAT(GlowsOn(Board().cityList[0].obj), IsEmpty());
    Settle();
    EXPECT_THAT(GlowsOn(Board().cityList[0].obj), ElementsAre("CardGlowAttack"));
    // The new flags also take glows away: space 1 is now false, and the last list is empty, so the
    // played card loses its focus glow.
    EXPECT_THAT(GlowsOn(villain) + GlowsOn(Board().played[1].obj), IsEmpty());
}

TEST_F(SidePanelTest, GlowsChangePlacesWhileTheWorldIsUpturned) {
    // Set before Resume, so the match starts upturned. The same two cards as in the test above
    // then trade their glows: the villain in space 1 gets the plain one and the hero in slot 2 the
    // attack one.
    snapshot.scheme = 13;
    Resume();
    EXPECT_THAT(GlowsOn(Board().cityList[1].obj), ElementsAre("CardGlow"));
    EXPECT_THAT(GlowsOn(Board().hqList[2].obj), ElementsAre("CardGlowAttack"));
}

TEST_F(SidePanelTest, TheChosenSideIsInForceInTheNextMatch) {
    Resume();
    Click("Button_Settings");
    Click("Button_Left");
    Shot("board-settings");
    EXPECT_EQ(Preferences::GetString("screenSidePref"), "left");

    // The choice is stored by the click, and the second Resume builds the board with it. The panel
    // must then start at the left edge, and the main area where the panel ends, within one pixel.
    Resume();
    Shot("board-left");
    EXPECT_EQ(Panel().mobile->Area().left(), 0);
    EXPECT_NEAR(Panel().main->Area().left(), Panel().mobile->Area().right(), 1);
}

TEST_F(SidePanelTest, EveryCardAndButtonIsWithinReachOnEveryShapeOfScreen) {
    // Five seats and six hand cards make a crowded table, set before the first Resume so that
    // every screen is tried with them.
    snapshot.usernames = {"Ann", "Bertram the Bold", "Cora", "Dag", "Eve"};
    snapshot.handData = {"Stockel", "Stockel", "Through the Veil", "Parlan", "Wound", "Stockel"};
    Resume();
    // From square to about 2.2 times as wide as high (1900 by 860), with 4:3, 3:2, 16:10 and 16:9
    // among those between.
    const QSize screens[] = {{1200, 900}, {1350, 900}, {1440, 900}, {1600, 900}, {1845, 900}, {1900, 860}, {900, 900}};
    for (const QSize size : screens) {
        const QString shape = QString("%1x%2").arg(size.width()).arg(size.height());
        SCOPED_TRACE(qPrintable(shape));
        Resize(size);
        Resume();
        Select(Board().cityList[1].obj);
        Shot("board-" + shape);

        // The part of the screen left of the panel, which supposes the panel on the right: with
        // the panel at the left edge its width would be 0 and no card could lie within it.
        const QRectF table(0, 0, Panel().mobile->Area().left(), Panel().mobile->height());
        for (const auto& card :
             {Board().mastermind, Board().villainDeckSlot, Board().hand[2].obj, Board().usernames[4]})
            EXPECT_TRUE(table.contains(card->ScreenRect().normalized())) << qPrintable(card->Name());
        for (const char* control : {"Button_EndTurn", "PlayAll", "Button_Allies", "View Piles Button", "Button_Deck",
                                    "actionButton", "Button_Settings", "Button_Score"})
            EXPECT_TRUE(driver.CanClick(control)) << control;

        // The piles are opened and closed again in each round, so the next size starts with the
        // table uncovered.
        Click("View Piles Button");
        Wait(0.3f);
        Shot("piles-" + shape);
        EXPECT_TRUE(driver.CanClick("Tab_Escape"));
        Click("Button_ClosePiles");
    }
}
