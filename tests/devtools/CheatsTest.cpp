// The cheats of a running match: the panel, the keys and the card menu, in a debug build against a stand-in that
// allows them, and nothing of them in a release build.

#include <QQuickWindow>
#include "board/model/Gameboard.h"
#include "catalogue/cards/CardDataBase.h"
#include "devtools/cheats/CheatRequests.h"
#include "devtools/cheats/DebugMenu.h"
#include "devtools/cheats/DebugOptions.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Dropdown.h"
#include "journeys/MatchJourney.h"
#include "lobby/results/MatchResults.h"
#include "match/state/GameState.h"

using standin::Verdict;

namespace {

class CheatsTest : public MatchJourney {
protected:
    // Both switches are set in the constructor, so they hold before SetUp runs.
    CheatsTest() {
        platform.debugBuild = true;
        serverOptions.allowCheats = true;
    }

    /// Both buttons go down, and then up: together, or that many seconds apart.
    void ReleaseBothButtons(float apartSeconds = 0) {
        const QPointF corner(5, 5);
        Mouse(QEvent::MouseButtonPress, Qt::LeftButton, corner);
        Mouse(QEvent::MouseButtonPress, Qt::RightButton, corner);
        Wait(0.2f);
        Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, corner);
        // With the default of 0 no wait comes between the two releases; the panel test passes 0.6,
        // which is too far apart to count.
        if (apartSeconds > 0) Wait(apartSeconds);
        Mouse(QEvent::MouseButtonRelease, Qt::RightButton, corner);
        Wait(0.2f);
    }
    static void Mouse(QEvent::Type type, Qt::MouseButton button, QPointF point) {
        // Qt's held buttons describe the state after the event, so a press includes its button and
        // a release leaves it out.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, point, point, button, held, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QCoreApplication::sendEvent(Screen::Window(), &event);
    }
    // Takes one step first, so that a request caused by the last click or key has gone out. If
    // nothing matches, the result is an empty string and the caller's comparison fails, where
    // last() on an empty list would crash.
    QString LastSent(const QString& text) {
        Step();
        return Sent(text).isEmpty() ? QString() : Sent(text).last();
    }
    // The panel may not exist at all, as in a release build; that counts as not shown.
    bool PanelShown() { return DebugOptions::DO && DebugOptions::DO->debugMenu->IsLive(); }
    // The outcome is an optional, so the wait for it must succeed before it is read. A failed
    // ASSERT leaves only this helper, not the test that called it.
    void ExpectResults(Verdict verdict) {
        ASSERT_TRUE(WaitUntil([&] { return Match().Outcome().has_value(); }, 20));
        EXPECT_EQ(Match().Outcome()->verdict, verdict);
        ASSERT_TRUE(
            WaitUntil([] { return MatchResults::Reference && MatchResults::Reference->Object()->IsLive(); }, 30));
    }
};

TEST_F(CheatsTest, ThePanelOpensWithBothButtonsAndWinsTheMatch) {
    SignIn();
    Deal();
    EXPECT_FALSE(PanelShown());
    // One button pressed and released alone must not open the panel; it takes both, let go
    // together.
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, {5, 5});
    Wait(0.2f);
    EXPECT_FALSE(PanelShown()) << "one button alone";
    ReleaseBothButtons(0.6f);
    EXPECT_FALSE(PanelShown()) << "let go 0.6 s apart";
    ReleaseBothButtons();
    ASSERT_TRUE(PanelShown());
    Shot("cheat-panel");

    Click("Button_ForceWin");
    EXPECT_EQ(LastSent("gameOver"), R"({"cheats":true,"game":true,"gameOver":true})");
    EXPECT_FALSE(PanelShown());
    ExpectResults(Verdict::Win);
    Wait(2);
    Shot("cheat-won");
}

TEST_F(CheatsTest, ShiftKeysSendTheirTextsButChatKeepsItsLetters) {
    SignIn();
    Deal();
    // Counted before the chat is opened, so the comparison below covers only what the typing
    // sends.
    const int before = Sent("cheats").size();
    Click("Button_Chat");
    Click("Input_Chat");
    driver.Key("Shift+W");
    driver.Type("Wow");
    Step();
    EXPECT_EQ(Sent("cheats").size(), before) << "typed into the chat";

    Click("Button_Chat");
    // The shortcuts are dead while a text field has the focus, so the keys below would prove
    // nothing if typing were still on.
    ASSERT_FALSE(Input::IsTyping());
    driver.Key("Shift+A");
    EXPECT_EQ(LastSent("forceAttackPoints"), R"({"cheats":true,"game":true,"forceAttackPoints":true})");
    driver.Key("W");
    EXPECT_EQ(Sent("gameOver").size(), 0) << "without Shift";
    // Counts the cards in hand that bear the title of uid 0. It is a lambda because the hand has
    // to be counted afresh on each poll: Shift+H must raise the number by exactly six.
    const auto starters = [] {
        return std::ranges::count(Gameboard::Reference->hand, CardDataBase::TitleOfUid(0), &Card::name);
    };
    const auto held = starters();
    driver.Key("Shift+H");
    ASSERT_TRUE(WaitUntil([&] { return starters() == held + 6; })) << "six starters, on this screen only";
    driver.Key("Shift+D");
    // Looks at the cards' scene objects and not at the length of the hand: an entry whose object
    // is missing or inactive counts as gone.
    ASSERT_TRUE(WaitUntil([] {
        return std::ranges::none_of(Gameboard::Reference->hand,
                                    [](const Card& card) { return card.obj && card.obj->IsLive(); });
    })) << "the hand goes to the discard pile";
    // The single request is the one from Shift+A, so Shift+H and Shift+D were carried out without
    // the server.
    EXPECT_THAT(Sent("cheats"), testing::SizeIs(1)) << "the last two send nothing";

    driver.Key("Shift+L");
    ExpectResults(Verdict::Loss);
}

TEST_F(CheatsTest, TheCardMenuTakesACardOfTheHqIntoTheHand) {
    SignIn();
    Deal();
    const Ref<SceneObject> card = Gameboard::Reference->hqList[2].obj;
    // The name is copied before the move, because slot 2 of the HQ may hold another card
    // afterwards.
    const QString name = Gameboard::Reference->hqList[2].name;
    const QPointF point = PointOn(card);
    // Each mouse event gets a step of its own, so the game sees the pointer arrive, press and let
    // go in turn.
    Mouse(QEvent::MouseMove, Qt::NoButton, point);
    Step();
    Mouse(QEvent::MouseButtonPress, Qt::RightButton, point);
    Step();
    Mouse(QEvent::MouseButtonRelease, Qt::RightButton, point);
    Step();
    ASSERT_TRUE(DebugMenu::Reference->open);
    EXPECT_EQ(DebugMenu::Reference->cardToSend.from, "hq");
    EXPECT_EQ(DebugMenu::Reference->cardToSend.cardIndex, 2);
    Shot("card-menu");

    Click("Button_HqToHand");
    EXPECT_EQ(LastSent("forceMoveCard"),
              QString(R"({"cheats":true,"game":true,"forceMoveCard":"true","from":"hq","to":"hand","cardIndex":2,)"
                      R"("cardName":"%1","cardType":"","cardGroup":""})")
                  .arg(name));
    ASSERT_TRUE(WaitForOwnMove());
    EXPECT_TRUE(std::ranges::any_of(Gameboard::Reference->hand, [&](const Card& held) { return held.name == name; }));
    ExpectSameBoard();

    Click("Button_CloseCardMenu");
    EXPECT_FALSE(DebugMenu::Reference->open);
    // Closing the menu puts the choice back to its deck form, but the "true" in forceMoveCard,
    // which the move request above carried, must survive the reset.
    EXPECT_TRUE(DebugMenu::Reference->cardToSend.isDeck());
    EXPECT_EQ(DebugMenu::Reference->cardToSend.forceMoveCard, "true");
}

TEST_F(CheatsTest, TheHeroDeckSearchIgnoresCaseAndSendsTraits) {
    SignIn();
    Deal();
    DebugMenu& menu = *DebugMenu::Reference;
    menu.OpenOn("hero deck", "", -1);
    Step();
    Fill("Input_CheatSearch", "light");
    // Works out the expected choice independently: the first hero whose name in capitals contains
    // LIGHT, although the search is typed in small letters. The iterator is read without a check,
    // so the hero list must hold such a name.
    const QString first =
        *std::ranges::find_if(menu.heroNames, [](const QString& hero) { return hero.toUpper().contains("LIGHT"); });
    EXPECT_EQ(menu.cardToSend.cardName, first);
    Fill("Input_CheatSearch", "#none");
    EXPECT_EQ(menu.cardToSend.cardName, first) << "a search without a match keeps the choice";

    Click("Button_HeroList");
    const QString picked = menu.heroNames[1];
    Shot("hero-list");
    Click(picked);
    EXPECT_EQ(menu.cardToSend.cardName, picked);
    EXPECT_FALSE(driver.CanClick(picked)) << "the list closes on a choice";
    // Puts the earlier choice back, because the draw request below must name it and not the hero
    // picked from the list.
    menu.Choose(first);

    Click("Button_DrawHero");
    EXPECT_EQ(LastSent("forceDrawHero"),
              QString(R"({"cheats":true,"game":true,"forceDrawHero":true,"cardName":"%1","player":1})").arg(first));
    Click("strength");
    EXPECT_THAT(LastSent("forceMoveCard").toStdString(), testing::HasSubstr(R"("to":"hand")"));
    EXPECT_THAT(LastSent("forceMoveCard").toStdString(), testing::HasSubstr(R"("cardType":"strength")"));

    menu.OpenOn("city", "", 0);
    // Counts all requests and not just the cheats, so an unchanged number rules out a request of
    // any kind.
    const int sent = requests.size();
    menu.DrawCard();
    EXPECT_EQ(requests.size(), sent) << "a city card is not drawn";
}

TEST_F(CheatsTest, TheTacticListOfTheMastermindChoosesWhatAnAttackDefeats) {
    SignIn();
    Deal();
    const Ref<SceneObject> list = GameState::Reference->currentDropDown;
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Name(), "MastermindList_" + GameState::Reference->mastermindName);
    Dropdown& tactics = *list->FindBelow<Dropdown>();
    // "Random" stands in front of four tactics, so index 2 is a definite tactic and not the random
    // choice.
    ASSERT_EQ(tactics.Options().size(), 5);
    EXPECT_EQ(tactics.Options()[0], "Random");
    const QString tactic = tactics.Options()[2];
    ReleaseBothButtons();
    Click("Dropdown_Tactic");
    Click(tactic);
    EXPECT_EQ(tactics.Text(), tactic);
    Shot("tactic-list");
    // The same gesture that opened the panel is repeated once the tactic is chosen, before play
    // goes on at the board.
    ReleaseBothButtons();

    // Attack points are forced twice, and each move has to be completed before the next key is
    // pressed.
    for (int i = 0; i < 2; ++i) {
        driver.Key("Shift+A");
        ASSERT_TRUE(WaitForOwnMove());
    }
    driver.DoubleClick(PointOn(Gameboard::Reference->mastermind));
    Wait(2);
    Click("Cardback");
    ASSERT_TRUE(WaitUntil([&] { return !Sent("attackMastermind").isEmpty(); }));
    EXPECT_EQ(Sent("attackMastermind").last(),
              QString(R"({"cheats":true,"game":true,"attackMastermind":true,"name":"%1"})").arg(tactic));
}

class ReleaseCheatsTest : public CheatsTest {
protected:
    ReleaseCheatsTest() { platform.debugBuild = false; }
};

TEST_F(ReleaseCheatsTest, NothingReachesTheCheats) {
    SignIn();
    Deal();
    // The players' client does not even build them.
    EXPECT_FALSE(DebugOptions::DO);
    EXPECT_FALSE(DebugMenu::Reference);
    ReleaseBothButtons();
    EXPECT_FALSE(PanelShown());
    driver.Key("Shift+W");
    Step();
    EXPECT_THAT(Sent("cheats"), testing::IsEmpty());
    EXPECT_FALSE(driver.Shows("Dev tools"));
    EXPECT_FALSE(driver.Shows(" fps)"));
}

}  // namespace
