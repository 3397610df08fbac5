/*
 * Plays a match scene with a simulated mouse or finger and checks how the cards react and which
 * requests go out to the server. Press, MoveBy and Release share one remembered point, and Tap,
 * Flick and Hold are built on them. A test makes a gesture, reads the record with Requests, which
 * also empties it, and then plays the server itself by sending a reply such as Refuse. That order
 * matters, because a play gets its answer only when the test sends one. IsAtRest then tells
 * whether a card has gone back to its place.
 */
#include "board/BoardTest.h"
#include "board/flights/CardPlayerDeck.h"
#include "board/overlays/CardUI.h"
#include "engine/core/Screen.h"
#include "engine/input/Pointer.h"
#include "engine/stage/Space.h"
#include "engine/widgets/Label.h"
#include "foundation/events/Gestures.h"
#include "match/player/Player.h"
#include "prompts/choices/CardChoice.h"
#include "prompts/gestures/DragHand.h"
#include "prompts/gestures/Swipe.h"
#include "prompts/panels/SelectFromBoard.h"
#include "prompts/panels/SelectFromHand.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/queue/PromptManager.h"
#include "prompts/selection/CardChooseMastermind.h"
#include "prompts/selection/SelectionManager.h"
#include "prompts/selection/SlotSelection.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

enum class Device { Mouse, Touch };
using Object = Ref<SceneObject>;

// Scene coordinates grow downwards, so the upward stroke has the negative y.
const QPointF kUp(0, -200), kDown(0, 200);

/// Gestures on the cards of a real match scene. No rules run behind it: a test sends what the server would.
class GestureTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Resume();
        // Whatever was sent while the snapshot came up is dropped, so that a test counts just its
        // own requests.
        requests.clear();
    }

    void Press(QPointF point) {
        if (device == Device::Touch) return Finger(QEvent::TouchBegin, at_ = point);
        driver.MoveTo(point);
        driver.Press(at_ = point);
    }
    // Spreads the shift evenly over the steps: kUp in 8 frames moves the pointer by (0, -25) each
    // time. The point is kept between calls, so a second MoveBy goes on from where the first
    // ended.
    void MoveBy(QPointF shift, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            at_ += shift / frames;
            device == Device::Touch ? Finger(QEvent::TouchUpdate, at_) : driver.MoveTo(at_);
        }
    }
    void Release() { device == Device::Touch ? Finger(QEvent::TouchEnd, at_) : driver.Release(at_); }

    // The wait comes after the last tap only. Two taps in one call therefore follow each other at
    // once and act as a double tap, while two separate calls are at least 0.4 seconds apart and
    // count as single taps.
    void Tap(QPointF point, int times = 1) {
        for (int tap = 0; tap < times; ++tap) {
            Press(point);
            Release();
        }
        Wait(0.4f);
    }
    void Tap(const Object& card, int times = 1) { Tap(PointOn(card), times); }
    void Tap(const char* target) { Tap(driver.Locate(target)); }
    void Flick(const Object& card, QPointF shift) {
        Press(PointOn(card));
        MoveBy(shift, 8);
        // As a real hand does, it stops just before it lets go.
        Step();
        Release();
    }
    // Returns with the pointer still down, so the caller can drag the card on and has to end with
    // Release.
    void Hold(const Object& card, float seconds) {
        Press(PointOn(card));
        Wait(seconds);
    }

    // Cards can overlap, so the middle is tried first and then points further to the sides. On a
    // card 100 wide these are x = 50, 30, 70, 12 and 88. The first point where the pick finds this
    // very card wins. When none does, the throw stops the gesture before it can land on another
    // card.
    QPointF PointOn(const Object& card) {
        for (const double across : {0.5, 0.3, 0.7, 0.12, 0.88}) {
            const QPointF point = card->mapToScene(QPointF(card->width() * across, card->height() * 0.4));
            if (Pointer::Pick(Screen::FromWindow(point)) == card) return point;
        }
        Shot("covered");
        throw StepError(card->Name() + " is covered");
    }
    static Object InHand(int index) { return Board().hand[index].obj; }
    static Ref<SelectionManager> SelectionOf(const Object& card) { return card->Find<SelectionManager>(); }
    // The card must carry a SelectionManager, which holds the original position and scale to
    // compare with. The position may be off by less than 0.01, but the scale has to match exactly.
    static bool IsAtRest(const Object& card) {
        const auto selection = SelectionOf(card);
        return selection->currentState == cardSelectionStates::NotSelected && card->IsLive() &&
               Distance(card->Position(), selection->originalPos) < 0.01f &&
               card->LocalScale() == selection->originalScale;
    }

    /// What the match has asked for since the last call, once any wind-up has ended.
    QStringList Requests() {
        Wait(1.5f);
        // The exchange leaves the record empty, so two calls in a row never report the same
        // request. Requests for piles are dropped below because they are not moves.
        QStringList sent = std::exchange(requests, {}).filter(R"("game":)");
        sent.removeIf([](const QString& request) { return request.contains("getPiles"); });
        return sent;
    }
    void Ask(const QString& fields) {
        Send(R"({"messageId": "prompt", "iterations": 1, "timer": 30, )" + fields + '}');
        Wait(0.6f);
    }
    void EndQuestion(int number) {
        Send(QString(R"({"messageId": "endPrompt", "endPrompt": true, "promptNum": %1})").arg(number));
        Settle();
    }
    // Refuses a play, a recruit and an attack in one go, so a loop over different kinds of play
    // can undo whichever it made.
    void Refuse() {
        Send(R"({"messageId": "playCard", "playCard": false, "myCard": true})");
        Send(R"({"messageId": "recruitResponse", "recruitResponse": false})");
        Send(R"({"messageId": "attackResponse", "attackResponse": false})");
        Settle();
    }
    /// The hand's names as the strip shows them, from the right.
    static QStringList StripOrder() {
        // Sorts a copy, so the board keeps its own order. The greatest x comes first because index
        // 0 of the hand lies at the right end of the strip, and so the result can be compared
        // directly with the names of the hand.
        List<Card> cards = Board().hand;
        std::ranges::sort(cards, std::greater(), [](const Card& card) { return Driver::CentreOf(card.obj).x(); });
        return NamesOf(cards);
    }
    // Turns a number of strip cells into a shift in scene units, measured on the first cell, so
    // there must be at least one. A positive count goes right, towards index 0; Cells(-3) goes
    // three places left, towards higher indices.
    static QPointF Cells(double count) {
        const auto cell = SelectFromHand::Reference->handCells[0];
        return count * (cell->mapToScene({cell->width(), 0}) - cell->mapToScene({}));
    }

    Device device = Device::Mouse;

private:
    QPointF at_;
};

class EitherDeviceTest : public GestureTest, public testing::WithParamInterface<Device> {
protected:
    // The device is set in the constructor, before SetUp runs, and replaces the mouse that plain
    // GestureTest tests keep.
    EitherDeviceTest() { device = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(Gestures, EitherDeviceTest, testing::Values(Device::Mouse, Device::Touch),
                         [](const auto& run) { return run.param == Device::Mouse ? "Mouse" : "Touch"; });

TEST_P(EitherDeviceTest, ATapSelectsOneCardAtATime) {
    // After each tap all seven cards are checked, and the tapped one must be the only one away
    // from rest. Selecting a card therefore also has to send the one before it home.
    const Object cards[] = {InHand(0),          Board().hqList[0].obj, Board().cityList[1].obj, Board().officer,
                            Board().mastermind, Board().scheme,        Board().played[1].obj};
    for (const Object& card : cards) {
        Tap(card);
        EXPECT_EQ(SelectionManager::currentlySelectedCard, SelectionOf(card)) << card->Name();
        EXPECT_TRUE(SelectionManager::cardSelection->IsInside(card));
        for (const Object& other : cards) EXPECT_EQ(IsAtRest(other), other != card) << other->Name();
        Shot("selected " + card->Name());
    }
    Tap(InHand(1));
    EXPECT_TRUE(driver.Shows("PLAY"));
    Shot("selected in the fan");
    Tap(InHand(1));
    EXPECT_FALSE(driver.Shows("PLAY"));
    EXPECT_FALSE(SelectionManager::currentlySelectedCard || SelectionManager::cardSelection);
    Tap(Board().hqDeckSlot);
    EXPECT_EQ(SelectionManager::currentlySelectedCard, SelectionOf(Board().hqDeckSlot));
    Shot("selected deck");
    EXPECT_THAT(Requests(), IsEmpty());
}

TEST_P(EitherDeviceTest, EachWayOfPlayingSendsOneRequestAndARefusalUndoesIt) {
    // Each request is a piece of the expected JSON. The officer's piece ends with the closing
    // brace, which proves that no index follows the name, while the HQ card's carries its index 2.
    const struct {
        Object card;
        QPointF flick;
        const char* request;
    } plays[] = {
        {InHand(2), kUp, R"("playCard":true,"cardIndex":2)"},
        {Board().hqList[2].obj, kDown, R"("recruit":true,"name":"Loaded Dice","index":2)"},
        {Board().officer, kDown, R"("recruit":true,"name":"Baillie Tumblewick"})"},
        {Board().cityList[1].obj, kDown, R"("attackVillain":true,"index":1)"},
    };
    for (const auto& play : plays) {
        const std::function<void()> ways[] = {[&] { Tap(play.card, 2); }, [&] { Flick(play.card, play.flick); },
                                              [&] {
                                                  Tap(play.card);
                                                  Tap("Button_Offer");
                                              }};
        for (const auto& way : ways) {
            // The difference of addresses is the way's index, so the trace ends in 0 for the
            // double tap, 1 for the flick and 2 for the offer button.
            SCOPED_TRACE(play.request + std::to_string(&way - ways));
            way();
            const auto selected = SelectionManager::currentlySelectedCard;
            EXPECT_TRUE(!selected || selected == SelectionOf(play.card)) << "a card on the way was selected";
            EXPECT_THAT(Requests(),
                        ElementsAre(testing::Truly([&](const QString& sent) { return sent.contains(play.request); })));
            // Has to come after Requests, which waits for the play to be sent, and must leave the
            // card at rest for the next way.
            Refuse();
            EXPECT_TRUE(IsAtRest(play.card));
            EXPECT_FALSE(SelectionManager::currentlyPlayedCard);
        }
    }
}

TEST_P(EitherDeviceTest, AStrokeThatPausesOrGoesTheWrongWayOnlyGetsAHint) {
    Flick(Board().hqList[0].obj, kUp / 2);
    Press(PointOn(InHand(0)));
    // The hand card goes the right way but then stays for 0.5 seconds with the pointer down. That
    // is longer than the 0.35 second hold time of a hand card, so the last check shows that a
    // pause after a stroke does not begin a reorder.
    MoveBy(kUp / 2, 4);
    Wait(0.5f);
    EXPECT_TRUE(driver.Shows("Flick the card up"));
    Shot("drag-help");
    Release();
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_FALSE(SelectFromLocation::Reference->reorderHand);
}

TEST_P(EitherDeviceTest, TheMastermindGrowsWhileHeldAndADoubleTapFansItsTactics) {
    const Object mastermind = Board().mastermind;
    Hold(mastermind, 0.5f);
    EXPECT_EQ(mastermind->LocalScale(), Uniform(2.5f));
    Shot("mastermind-held");
    Release();
    Wait(0.5f);
    Tap(Board().scheme);
    EXPECT_TRUE(IsAtRest(mastermind));

    Tap(mastermind, 2);
    // The double tap by itself asks for nothing and only lays out the four tactics. Two of them
    // are tapped below, yet just one attack may go out.
    EXPECT_THAT(Requests(), IsEmpty());
    Wait(1.5f);
    const auto tactics = Component::FindEvery<CardChooseMastermind>();
    ASSERT_EQ(tactics.size(), 4);
    Shot("tactics");
    Tap(tactics[0]->Object());
    Tap(tactics[1]->Object());
    EXPECT_THAT(Requests(), ElementsAre(R"({"game":true,"attackMastermind":true})"));
    Refuse();

    Flick(mastermind, kDown);
    EXPECT_THAT(Requests(), ElementsAre(R"({"game":true,"attackMastermind":true})"));
    EXPECT_THAT(Component::FindEvery<CardChooseMastermind>(), IsEmpty());
}

TEST_P(EitherDeviceTest, HoldingAHandCardBeginsAReorderAndDraggingMovesIt) {
    const Object stockel = InHand(0);
    // This first hold opens the strip. The later ones last 0.25 seconds, less than the 0.35 that
    // hand cards have again after Finish, so the strip has to lift a card sooner.
    Hold(stockel, 0.5f);
    Release();
    ASSERT_TRUE(SelectFromLocation::Reference->ShowsHand());
    Wait(0.5f);
    EXPECT_EQ(StripOrder(), NamesOf(Board().hand));

    // Beyond the end of the strip, and then two places back.
    Hold(stockel, 0.25f);
    MoveBy(Cells(1), 10);
    // One cell right and three left make two places left of the start, hence newIndex 2. Stockel
    // leaves place 0 and the two cards after it move up by one. The label on the card counts from
    // one and so reads 3.
    MoveBy(Cells(-3), 20);
    Shot("reorder");
    Release();
    const QStringList order{"Through the Veil", "Parlan", "Stockel", "Wound"};
    EXPECT_THAT(Requests(), ElementsAre(R"({"game":"true","reorderHand":"true","currIndex":0,"newIndex":2})"));
    EXPECT_EQ(NamesOf(Board().hand), order);
    EXPECT_EQ(StripOrder(), order);
    EXPECT_EQ(stockel->Find<CardUIPlayAllOrder>()->orderText->Text(), "3");

    Hold(stockel, 0.25f);
    MoveBy(Cells(1), 10);
    // The two moves cancel out, so the card lands on its own place and no request may go out.
    MoveBy(Cells(-1), 10);
    Release();
    Tap(stockel, 2);
    EXPECT_THAT(Requests(), IsEmpty()) << "dropped where it was lifted, and not played";

    Tap("Finish");
    Settle();
    EXPECT_EQ(StripOrder(), order);
    for (const Card& card : Board().hand) {
        EXPECT_TRUE(IsAtRest(card.obj));
        EXPECT_FALSE(card.obj->Find<CardUIPlayAllOrder>());
        // The leading colons pick the Hold component, since the bare name is the fixture's method
        // in here.
        EXPECT_EQ(card.obj->Find<::Hold>()->holdTime, 0.35f);
    }
    EXPECT_TRUE(Board().played[0].obj->IsLive());
}

TEST_F(GestureTest, AReorderThatIsCutShortLeavesTheHandAsItWas) {
    const QStringList order = NamesOf(Board().hand);
    driver.Hold(PointOn(InHand(0)), 0.5f);
    for (const char* interruption : {R"({"messageId": "endOfPrompts", "endOfPrompts": true})",
                                     R"({"messageId": "reorderHand", "reorderHand": true, "hand": []})"}) {
        Wait(0.5f);
        Hold(InHand(0), 0.25f);
        MoveBy(Cells(-1), 10);
        // The message arrives in the middle of the drag, so the moves and the release after it
        // must count for nothing. The second message even brings an empty hand, and the board
        // still has to keep its cards.
        Send(interruption);
        MoveBy(Cells(-1), 10);
        Release();
        EXPECT_THAT(Requests(), IsEmpty());
        EXPECT_EQ(NamesOf(Board().hand), order);
        EXPECT_EQ(StripOrder(), order);
    }
    EXPECT_FALSE(PromptManager::Reference->isPromptActive());
    for (const Card& card : Board().hand) EXPECT_TRUE(IsAtRest(card.obj));
}

TEST_F(GestureTest, AReorderCountsAPlaceWhoseCardCannotBeReadAsTheServerDoes) {
    // The hand grows from four places to six: index 4 for the null, which gets no object, and
    // index 5 for Parlan.
    Send(R"({"messageId": "drawCard", "drawCard": true, "cards": [null, "Parlan"]})");
    Wait(0.5f);
    ASSERT_EQ(Board().hand.size(), 6);
    ASSERT_FALSE(InHand(4)) << "the card that cannot be read keeps its place, and shows nothing";
    const Object parlan = InHand(5);
    Hold(parlan, 0.5f);
    Release();
    ASSERT_TRUE(SelectFromLocation::Reference->ShowsHand());
    Wait(0.5f);

    // Past the next card it shows, and so past the place before it too.
    Hold(parlan, 0.25f);
    // The strip shows indices 0, 1, 2, 3 and 5, so the next card to the right of Parlan is the
    // Wound at index 3. The request has to say 3 and not 4, and afterwards the Wound is at 4 and
    // the unreadable card at 5.
    MoveBy(Cells(1), 10);
    Release();
    EXPECT_THAT(Requests(), ElementsAre(R"({"game":"true","reorderHand":"true","currIndex":5,"newIndex":3})"));
    EXPECT_THAT(NamesOf(Board().hand), ElementsAre("Stockel", "Through the Veil", "Parlan", "Parlan", "Wound", ""));
    EXPECT_EQ(InHand(3), parlan);
    List<Card> shown = Board().hand;
    // The unreadable card is last by now and has no object whose centre could be measured, so it
    // leaves the copy before the sort.
    shown.pop_back();
    std::ranges::sort(shown, std::greater(), [](const Card& card) { return Driver::CentreOf(card.obj).x(); });
    EXPECT_THAT(NamesOf(shown), ElementsAre("Stockel", "Through the Veil", "Parlan", "Parlan", "Wound"));
}

TEST_F(GestureTest, EndingAReorderNeverEndsAQuestion) {
    // The button takes the place of Play All on another's turn.
    snapshot.turn = 1;
    // SetUp has already shown the snapshot with the old turn, so it is shown again after the
    // change.
    Resume();
    Click("Reorder");
    Ask(R"("prompt": 29)");
    Click("Finish");
    Wait(0.5f);
    ASSERT_TRUE(PromptManager::Reference->IsCurrentPrompt(29));

    // The late answer to a move.
    Send(R"({"messageId": "reorderHand", "reorderHand": true, "hand": ["Wound"]})");
    ASSERT_TRUE(PromptManager::Reference->IsCurrentPrompt(29));
    EXPECT_TRUE(SelectFromLocation::Reference->ShowsHand());
    requests.clear();
    Tap(InHand(1));
    Tap("Button_Offer");
    EXPECT_THAT(Requests(), ElementsAre(R"({"game":true,"promptResponse":29,"cardIndex":1,"location":"hand"})"));
}

TEST_F(GestureTest, NothingIsPlayedWhenItMayNotBe) {
    Player& player = *Player::Reference;
    // Each entry sets up one obstacle when called with true and takes it away with false. An
    // obstacle left behind would hide whether the next one works.
    const struct {
        const char* why;
        std::function<void(bool)> hinder;
    } hindrances[] = {
        {"another's turn", [&](bool on) { player.turn = on; }},
        {"play all", [&](bool on) { player.playAll = on; }},
        {"an empty mask", [](bool on) { on ? SelectionManager::selectionMask.clear() : SelectionManager::SetAll(); }},
        {"None beside All",
         [](bool on) {
             (on ? SelectionManager::AddMaskLocation : SelectionManager::RemoveMaskLocation)(location::None);
         }},
        {"a play under way", [](bool on) { SelectionManager::currentlyPlayedCard = on ? Board().scheme : nullptr; }},
    };
    for (const auto& [why, hinder] : hindrances) {
        hinder(true);
        for (const Object& card : {InHand(0), Board().hqList[0].obj, Board().mastermind}) Tap(card, 2);
        Flick(Board().cityList[1].obj, kDown);
        EXPECT_THAT(Requests(), IsEmpty()) << why;
        EXPECT_FALSE(PromptManager::Reference->isPromptActive()) << why;
        hinder(false);
    }
    Tap(InHand(3), 2);
    EXPECT_THAT(Requests(), IsEmpty()) << "a Wound";
    EXPECT_TRUE(IsAtRest(InHand(3)));
    // With nothing in the way the same double tap sends one request, which proves that the silence
    // above came from the obstacles.
    Tap(InHand(0), 2);
    EXPECT_EQ(Requests().size(), 1);
}

TEST_F(GestureTest, TheOfficerCanBeUsedAgainAfterASwipe) {
    Flick(Board().officer, kDown);
    EXPECT_EQ(Requests().size(), 1);
    Send(
        R"({"messageId": "recruitResponse", "recruitResponse": true, "cardName": "Baillie Tumblewick", "recruit": 3})");
    Settle();
    EXPECT_TRUE(IsAtRest(Board().officer));
    Tap(Board().officer, 2);
    EXPECT_EQ(Requests().size(), 1);
}

TEST_F(GestureTest, AnAllyIsRecruitedByItsButtonAndStaysForMore) {
    const Object ally = Board().alliesList[1].obj;
    for (int round = 0; round < 2; ++round) {
        if (!Board().showAlliesSelectionWindow) Click("UIGameButtons.alliesSelectionButton");
        Wait(1);
        Tap(ally);
        Shot("ally");
        Tap("Button_Offer");
        EXPECT_THAT(Requests(), ElementsAre(R"({"game":true,"recruit":true,"name":"Gunnvar"})"));
        Send(R"({"messageId": "recruitResponse", "recruitResponse": true, "cardName": "Gunnvar", "recruit": 3})");
        Settle();
    }
}

TEST_F(GestureTest, AHandCardWithItsOwnDragPopsUpAndIsPlayedByAStroke) {
    // The Wound must send nothing. The card that can be played comes last, because its request
    // gets no reply here.
    for (const Object& card : {InHand(3), InHand(0)}) {
        card->Find<Swipe>()->Destroy();
        card->Add<DragHand>();
        Step();
        const float scale = card->LocalScale().x();
        Press(PointOn(card));
        EXPECT_GT(card->LocalScale().x(), scale);
        MoveBy(kUp, 8);
        Release();
        EXPECT_EQ(Requests().size(), card->Name() == "Wound" ? 0 : 1);
    }
}

TEST_F(GestureTest, StripsLendTheirCardsToAQuestionAndGiveThemBack) {
    Ask(R"("prompt": 26)");
    Send(R"({"messageId": "drawCard", "drawCard": true, "cards": ["First Light", "Grey Ward", "Parlan"]})");
    Wait(0.5f);
    EXPECT_EQ(SelectFromHand::Reference->handCells.size(), 7);
    Tap(InHand(2));
    Shot("hand-strip");

    Click("Tab_played");
    Wait(0.5f);
    EXPECT_FALSE(InHand(0)->IsLive());
    const Object wages = Board().played[1].obj;
    // The point is noted before the pick and compared after the answer, while the question is
    // still open.
    const QPointF place = PointOn(wages);
    Tap(place);
    Shot("played-strip");
    Tap("Button_Offer");
    EXPECT_THAT(Requests(), ElementsAre(R"({"game":true,"promptResponse":26,"cardIndex":1,"location":"played"})"));
    EXPECT_EQ(PointOn(wages), place) << "a picked card stays in its cell";

    EndQuestion(26);
    for (const auto* cards : {&Board().hand, &Board().played}) {
        for (const Card& card : *cards) EXPECT_TRUE(IsAtRest(card.obj)) << card.name;
    }
}

TEST_F(GestureTest, MarkersAreNeverShownOnADestroyedSpace) {
    SlotSelection& markers = *Board().citySlotSelection;
    const auto shown = [] {
        QString spaces;
        for (const auto& marker : Board().citySlotSelections) spaces += marker->Object()->IsLive() ? 'x' : '.';
        return spaces;
    };
    // Only the space at index 4 is destroyed. ShowAdjacent adds to what is shown: next to 0 is 1,
    // next to 3 are 2 and 4, and 4 is left out, which gives .xx.. in total. ShowAllButIndex and
    // Show start afresh instead.
    Board().destroyedCity = {0, 0, 0, 0, 1};
    markers.ShowAdjacent(0);
    markers.ShowAdjacent(3);
    EXPECT_EQ(shown(), ".xx..");
    markers.ShowAllButIndex(1);
    EXPECT_EQ(shown(), "x.xx.");
    markers.Show({3, 4});
    EXPECT_EQ(shown(), "...x.");
    markers.ShowAll(true);
    Tap(Board().citySlotSelections[1]->Object());
    Shot("markers");
    EXPECT_EQ(SelectionManager::currentlySelectedCard->currentIndex, 1);
}

TEST_P(EitherDeviceTest, BoardCardsAnswerByOneTapAndThenWindUpTheirPlay) {
    const auto city = Board().Object()->Add<SelectFromCityMastermind>();
    const auto hq = Board().Object()->Add<SelectFromHQ>();
    const Object villain = Board().cityList[1].obj, hero = Board().hqList[0].obj;
    city->AddPromptSelection();
    hq->AddPromptSelection();
    Ask(R"("prompt": 7)");
    Tap(hero);
    EXPECT_EQ(Requests().size(), 1);
    EndQuestion(7);
    city->RemovePromptSelection();
    hq->RemovePromptSelection();
    // The selection moves to the scheme, so neither card is selected when the rounds below begin.
    Tap(Board().scheme);

    // With both sets of gestures on the card, and with the second alone.
    for (const bool alone : {false, true}) {
        for (const Object& card : {villain, hero}) {
            if (alone) card->Find<::Click>()->Destroy();
            Step();
            Tap(card, 2);
            EXPECT_EQ(Requests().size(), 1) << card->Name();
            Refuse();
            EXPECT_TRUE(IsAtRest(card));
        }
    }
}

TEST_P(EitherDeviceTest, ACardOfTheDeckRowChangesPlacesWhenDraggedFarEnough) {
    auto& row = CardPlayerDeck::Reference->drawCards;
    for (const char* name : {"Stockel", "Parlan", "Wound"}) {
        // The position follows from the cards already in the row, so they stand at x = 0, 2.5 and
        // 5.
        row.push_back(Board().MakeCard(name, {row.size() * 2.5f, 6, 0}, board::kFaceUp, 1));
        row.back()->Add<CardChoice>();
    }
    Step();
    const Object first = row[0];
    const QPointF place = PointOn(row[1]) - PointOn(first);
    // Each drag starts where the one before ended. A shift of 0.4 places is too small and leaves
    // the card at 0, and one place left of the first has nowhere to go. Two places right lead to
    // 2, one more stays at 2, and one back gives 1, at x = 2.5.
    for (const auto& [places, index] : {std::pair(0.4, 0), {-1, 0}, {2, 2}, {1, 2}, {-1, 1}}) {
        Flick(first, place * places);
        Wait(0.5f);
        EXPECT_EQ(row.IndexOf(first), index);
        EXPECT_EQ(first->Position(), QVector3D(index * 2.5f, 6, 0));
    }
}

}  // namespace
