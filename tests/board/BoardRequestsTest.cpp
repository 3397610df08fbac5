// What the table's own controls and views ask of the game server, and what they change on screen, road by road.

#include "board/BoardTest.h"
#include "board/bar/EndTurnButton.h"
#include "board/flights/VillainAnimations.h"
#include "board/overlays/CardCounters.h"
#include "foundation/states/States.h"
#include "journeys/SentInOrder.h"
#include "prompts/queue/PromptManager.h"

namespace {

class BoardRequestsTest;

struct Row {
    const char* name;
    std::function<void(BoardRequestsTest&)> stimulus;
    /// Sent in this order, whatever else is sent around them.
    QStringList requests;
    /// Shown once the stimulus is over.
    QStringList texts;
    /// Pieces that no request may hold.
    QStringList unsent = {};
};

class BoardRequestsTest : public BoardTest, public testing::WithParamInterface<Row> {
public:
    using BoardTest::Board;
    using BoardTest::Click;
    using BoardTest::Resume;
    using BoardTest::Select;
    using BoardTest::Send;
    using BoardTest::Settle;
    using BoardTest::Wait;
    Driver& Pointer() { return driver; }

    SentInOrder wire;
};

/// The glows that show on the card.
QStringList GlowsOn(const Ref<SceneObject>& card) {
    QStringList glows;
    for (const auto& child : card->Children()) {
        if (child->IsActive() && child->Name().startsWith("CardGlow")) glows << child->Name();
    }
    return glows;
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// clang-format off
const Row kRows[] = {
    // As after a reconnect: the view goes to the player's own seat, whose piles are asked for.
    {"SetUpAgain", [](BoardRequestsTest& test) { test.Resume(); },
     {R"({"game":true,"getPiles":true,"playerId":0})"}, {}},
    {"FocusOnAPlayedCard", [](BoardRequestsTest& test) {
         test.Select(BoardRequestsTest::Board().played[1].obj);
         test.Click("focusButton");
     }, {R"({"game":true,"focus":true,"name":"Quarry Wages","index":1})"}, {}},
    {"OwnPiles", [](BoardRequestsTest& test) { test.Click("View Piles Button"); },
     {R"({"game":true,"getPiles":true,"playerId":0})"}, {"Discard Pile"}},
    {"TurnOfAnotherSeat", [](BoardRequestsTest& test) {
         test.Send(R"({"messageId": "nextTurn", "nextTurn": true, "playerTurn": 1, "turnTimer": 60,
                       "city": ["Bog Ogre", "Wartling Rabble", "", "Fen Phantom", ""], "pDeckCounts": [5, 5, 5]})");
         test.Settle();
     }, {R"({"game":true,"getPiles":true,"playerId":1})"}, {}},
    {"ForceRefresh", [](BoardRequestsTest& test) {
         test.Click("Button_Settings");
         test.Wait(0.3f);
         test.Click("Button_Refresh");
     }, {}, {"Force Refresh?"}},
    {"HoldThatEndsUnderAQuestion", [](BoardRequestsTest& test) {
         const QPointF button = test.Pointer().Locate("Button_EndTurn");
         test.Pointer().Press(button);
         test.Wait(0.2f);
         test.Send(R"({"messageId": "prompt", "prompt": 19, "iterations": 1, "timer": 30, "card": "Bog Ogre",
                       "discard": ["Bitter Tithe", "Stockel"]})");
         test.Wait(2);
         EXPECT_EQ(EndTurnButton::Reference->states->currentState, "gametimer");
         test.Pointer().Release(button);
     }, {}, {}, {"endTurn"}},
    // The card is on its way to the table when the server asks something: it goes back, and is not played.
    {"HandPlayCrossedByAQuestion", [](BoardRequestsTest& test) {
         test.Pointer().DoubleClick(Driver::CentreOf(BoardRequestsTest::Board().hand[0].obj));
         test.Send(R"({"messageId": "prompt", "prompt": 19, "iterations": 1, "timer": 30, "discard": ["Stockel"]})");
         test.Wait(1);
         EXPECT_TRUE(BoardRequestsTest::Board().hand[0].obj->IsLive());
     }, {}, {}, {"playCard"}},
    // The tactics left are not shown over the fan of tactic cards, and the choice is asked for.
    {"AttackOnTheMastermind", [](BoardRequestsTest& test) {
         const auto mastermind = BoardRequestsTest::Board().mastermind;
         test.Pointer().DoubleClick(Driver::CentreOf(mastermind));
         test.Wait(1.5f);
         EXPECT_EQ(mastermind->Find<CardUIMastermindTactics>()->states->currentState, "");
     }, {}, {"Choose a tactic"}, {"attackMastermind"}},
    // The flags come while the new hero is still being dealt; it is lit once it lands.
    {"HeroDealtUnderTheFlags", [](BoardRequestsTest& test) {
         test.Send(R"({"messageId": "updateHq", "updateHq": true, "hqCard": ["Roll Call"], "index": [0], "hDeckCount": 40})");
         test.Wait(0.1f);
         test.Send(R"({"messageId": "canAttackRecruit", "canAttackRecruit": true, "canRecruit": [true]})");
         test.Settle();
         EXPECT_EQ(GlowsOn(BoardRequestsTest::Board().hqList[0].obj), QStringList{"CardGlow"});
     }, {}, {"40 Cards Left"}},
    // While the first space's villain still ambushes, its villagers are each queued to fly in after it.
    {"VillagersOfAnAmbusher", [](BoardRequestsTest& test) {
         BoardRequestsTest::Board().TakeFromVillainDeck("Leech Mother")->Add<CardAmbush>()->Initialize();
         test.Send(R"({"messageId": "updateCity", "city": ["Leech Mother", "Bog Ogre", "", "", ""],
                       "bystanders": [2, 0, 1, 0, 0]})");
         test.Wait(0.3f);
         const auto& city = BoardRequestsTest::Board().cityBystanderList;
         EXPECT_EQ(city[0].bystanders.size(), 0);
         EXPECT_EQ(city[2].bystanders.size(), 1);
         int flights = 0;
         for (const auto& prompt : PromptManager::Reference->promptList) flights += prompt->prompt == step::PlaceBystander;
         EXPECT_EQ(flights, 2);
     }, {}, {}},
};
// clang-format on

}  // namespace

TEST_P(BoardRequestsTest, AreSentInTheirOrder) {
    const Row& row = GetParam();
    snapshot.restCheck = false;
    Resume();
    wire.Listen();
    row.stimulus(*this);
    Wait(0.5f);

    SentInOrder::Expect(wire.Since(0), {row.requests, row.unsent});
    SentInOrder::Expect({.shown = row.texts}, {[this](const QString& text) { return ScreenText().contains(text); }});
}

INSTANTIATE_TEST_SUITE_P(Table, BoardRequestsTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });
