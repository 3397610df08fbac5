// What questions and their panels ask of the game server on the player's behalf, and what they change on screen.

#include "prompts/PromptTest.h"

#include "board/overlays/CardUI.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/lists/UISchemeManager.h"
#include "foundation/states/States.h"
#include "journeys/SentInOrder.h"

namespace {

class PromptRequestsTest;

struct Row {
    const char* name;
    std::function<void(PromptRequestsTest&)> stimulus;
    /// Sent in this order, whatever else is sent around them.
    QStringList requests;
    /// Shown once the stimulus is over.
    QStringList texts;
};

class PromptRequestsTest : public PromptTest, public testing::WithParamInterface<Row> {
public:
    using PromptTest::Accept;
    using PromptTest::Ask;
    using PromptTest::Board;
    using PromptTest::Play;
    using PromptTest::Tell;
    using PromptTest::Wait;

protected:
    void BeforeFrame() override {
        PromptTest::BeforeFrame();
        wire.ListenOnceUp();
    }

    SentInOrder wire;
};

bool CountdownShown() {
    return std::ranges::any_of(GameState::Reference->circleTimer, [](const auto& ring) { return ring->IsActive(); });
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// clang-format off
const Row kRows[] = {
    {"ActiveQuestionsOnArrival", [](PromptRequestsTest&) {},
     {R"({"game":true,"checkForActivePrompts":true})"}, {}},
    {"DiscardTabOfAQuestion", [](PromptRequestsTest& test) {
         test.Ask(27, "'cardsInHand': true");
         test.Play("Tab_discard");
     }, {R"({"game":true,"getPiles":true,"playerId":0})"}, {}},
    {"RefusedAnswerIsGivenBack", [](PromptRequestsTest& test) {
         test.Ask(72);
         test.Play("city 1");
         test.Tell("endPrompt", "'endPrompt': false, 'reason': 'That villain is too weak.'");
         test.Play("city 1");
     }, {R"({"game":true,"promptResponse":72,"cardIndex":1,"location":"city"})",
         R"({"game":true,"promptResponse":72,"cardIndex":1,"location":"city"})"}, {"That villain is too weak."}},
    // In the scheme whose villains stand in the HQ too, a question that names no place the client can show has no
    // screen, and so no countdown either.
    {"CountdownOnlyWithAScreen", [](PromptRequestsTest& test) {
         UISchemeManager::Reference->currentScheme = UISchemeManager::GetMasterSchemeByIntValue(12);
         for (const QString& places : {"", "'locations': ['deck']"}) {
             for (const int number : {57, 72}) {
                 test.Ask(number, places);
                 test.Wait(0.5f);
                 EXPECT_FALSE(CountdownShown()) << number << " " << places.toStdString();
                 test.Accept();
                 test.Wait(0.5f);
             }
         }
         test.Ask(57, "'locations': ['hq']");
         test.Wait(0.5f);
         EXPECT_TRUE(CountdownShown());
     }, {}, {"Move a villain to the Forest"}},
    // In the scheme whose villains stand in the HQ too, the heroes that may not be chosen are barred while asked.
    {"HeroesBarredForEachPlayer", [](PromptRequestsTest& test) {
         UISchemeManager::Reference->currentScheme = UISchemeManager::GetMasterSchemeByIntValue(12);
         test.Ask(23, "'cardIndicies': [0, 0, 0, 1, 0]");
         test.Wait(0.5f);
         QList<bool> barred;
         for (const Card& hero : PromptRequestsTest::Board().hqList) barred << bool(hero.obj->Find<CardUIX>());
         EXPECT_EQ(barred, QList<bool>({false, false, false, true, false}));
         test.Accept();
         test.Wait(0.5f);
         for (const Card& hero : PromptRequestsTest::Board().hqList) EXPECT_FALSE(hero.obj->Find<CardUIX>()) << hero.name.toStdString();
     }, {}, {}},
    // The cards that go to the hand are drawn before the rest are laid out to be put back in order.
    {"DrawnBeforeTheReorder", [](PromptRequestsTest& test) {
         test.Ask(41, "'PutHand': ['Grey Ward'], 'PutDeck': ['Stockel', 'Parlan']");
         test.Wait(0.5f);
         EXPECT_EQ(PromptRequestsTest::Board().hand.back().name, "Grey Ward");
     }, {}, {"Reorder cards"}},
    // A twist that turns the world upside down shows it on the board as soon as the twist is revealed.
    {"TwistThatUpturnsTheWorld", [](PromptRequestsTest& test) {
         UISchemeManager::Reference->currentScheme = UISchemeManager::GetMasterSchemeByIntValue(13);
         test.Tell("schemeTwist", "'scheme': '" + CardDataBase::TitleOfScheme(13) + "', 'schemeCount': 4");
         test.Wait(0.5f);
         EXPECT_EQ(PromptRequestsTest::Board().realityShiftStates->currentState, "reverse");
     }, {}, {"Scheme Twist"}},
};
// clang-format on

}  // namespace

TEST_P(PromptRequestsTest, AreSentInTheirOrder) {
    const Row& row = GetParam();
    Sit();
    row.stimulus(*this);
    Wait(0.5f);

    SentInOrder::Expect(wire.Since(0), {row.requests});
    SentInOrder::Expect({.shown = row.texts}, {[this](const QString& text) { return ScreenText().contains(text); }});
}

INSTANTIATE_TEST_SUITE_P(Table, PromptRequestsTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });
