/*
 * Runs the numbered steps of the prompt queue from tables of cases. A case starts its steps by a
 * server message, a direct call on the factory or a prompt put into the queue; Run then waits
 * until the queue is idle and compares the prompt history and, where a case asks for it, the state
 * left behind. RunAll seats one match for a whole list, so a case begins on the board the one
 * before it left, and the order within a list matters. Separate tests cover the opening, the end
 * of prompts and a failing step.
 */
#include "board/flights/VillainAnimations.h"
#include "board/motion/AnimationManager.h"
#include "board/overlays/CardCounters.h"
#include "engine/stage/Space.h"
#include "engine/widgets/Label.h"
#include "net/startup/Version.h"
#include "prompts/PromptTest.h"
#include "prompts/factory/CreatePrompts.h"
#include "prompts/panels/SelectFromLocation.h"
#include "prompts/queue/PromptAsset.h"
#include "prompts/selection/SelectionManager.h"
#include "prompts/steps/Steps.h"
#include "prompts/widgets/AttackMastermind.h"

using namespace prompts;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Action = std::function<void()>;

// Filled by position: trailing fields may be left out, but a row with an `end` and no `after` has
// to pass nullptr in between. `steps` must not be empty, since Run names its trace and its
// screenshot after `steps[0]`.
struct Case {
    /// What `start` must queue, at once or from those steps.
    List<int> steps;
    Action start;
    /// What must be so while the first of them is on show, and when all is over.
    QString text;
    std::function<bool()> after = nullptr;
    /// Ends a step that waits.
    Action end = nullptr;
};

CreatePrompts& Factory() {
    return *CreatePrompts::Reference;
}

class StepTest : public PromptTest {
protected:
    // Like the helpers below, this only returns a closure; nothing is sent until Run calls it. The
    // strings are captured by copy because the arguments are often temporaries that are gone by
    // then.
    Action Message(const QString& id, const QString& fields) {
        return [=, this] { Tell(id, fields); };
    }
    Action Sent(int number, const QString& fields = {}) {
        return [=, this] { Ask(number, fields); };
    }
    Action Pressing(const QString& control) {
        return [=, this] { Click(control); };
    }
    // Puts a prompt straight into the queue with a complete message, braces included, instead of
    // going through Tell or Ask. Single quotes become double ones so that the JSON stays readable
    // in the tables, which also means that the text itself can't contain an apostrophe. `message`
    // is taken by value because replace changes it in place.
    static Action Own(int number, QString message) {
        return [number, message = message.replace('\'', '"')] {
            Prompt prompt(number);
            prompt.fullServerMessage = message;
            Queue().AddPrompt(prompt);
        };
    }
    // Compares the whole city, with '' for an empty slot. The names alone would pass if the list
    // had changed but the cards had not moved, so an occupied slot also needs a live card within
    // 0.3 of the slot's own position.
    static std::function<bool()> CityIs(const QStringList& names) {
        return [=] {
            for (int space = 0; space < board::kSlots; ++space) {
                const auto card = Board().cityList[space].obj;
                if (card &&
                    (!card->IsLive() || Distance(card->Position(), Board().citySlots[space]->Position()) > 0.3f))
                    return false;
            }
            return NamesOf(Board().cityList) == names;
        };
    }
    // Looks at one slot only; what the other slots hold is left open.
    static std::function<bool()> HqHas(int slot, const QString& name) {
        return [=] { return NamesOf(Board().hqList)[slot] == name; };
    }

    List<Case> CityCases();
    List<Case> BoardCases();
    List<Case> PlayerCases();
    List<Case> TurnCases();
    List<Case> TutorialCases();
    List<Case> EndingCases();

    // Takes one case from start to idle queue. A match must already be seated. The checks are
    // EXPECTs, so a failed case is reported and the next one still runs, though on whatever board
    // the failure left.
    void Run(const Case& test) {
        SCOPED_TRACE("step " + std::to_string(test.steps[0]));
        // Without this, steps of earlier cases would still be in the history and could satisfy the
        // check below.
        Queue().promptHistory.clear();
        test.start();
        // An empty text skips the wait, the pause and the screenshot, so such a case goes straight
        // on to `end` or to waiting for the queue.
        if (!test.text.isEmpty()) {
            EXPECT_TRUE(WaitForText(test.text, 3)) << ScreenText();
            Wait(0.8f);
            Shot("step" + QString::number(test.steps[0]));
        }
        // Has to come after the text was seen and before the wait for an idle queue, because a
        // step that waits for an answer would keep the queue active until the time runs out.
        if (test.end) test.end();
        EXPECT_TRUE(WaitUntil([] { return !Queue().isPromptActive(); }, 20)) << Queued().join(' ');
        Wait(1.5f);
        // Order is ignored and extra steps are allowed: a case lists what must have run, not
        // everything that did.
        EXPECT_THAT(Queue().promptHistory, testing::IsSupersetOf(test.steps));
        EXPECT_EQ(OpenScreen(), "");
        EXPECT_THAT(StrayCards(), IsEmpty());
        // The test for null comes first because calling an empty std::function throws.
        EXPECT_TRUE(!test.after || test.after()) << "city: " << NamesOf(Board().cityList).join(", ");
    }

    // Sits down once, not once per case, so changes to the board, the hand and the player add up
    // over the list.
    void RunAll(const List<Case>& cases) {
        Sit();
        for (const Case& test : cases) Run(test);
    }
};

// clang-format off
List<Case> StepTest::CityCases() {
    // Ends with the same four villains in the same slots that the second case expects from CityIs.
    const QString drawn = "'villainDeckDraw': true, 'vDeckCount': 30, 'villainDraw': 'Toll Raider', 'bystanders': [0, 0, 0, 0, 0], "
                          "'city': ['Toll Raider', 'Bog Ogre', 'Wartling Rabble', 'Fen Phantom', '']";
    // Leaves a CardAmbush component on a new card. The case for -29 and -46 passes only if none is
    // left at the end.
    const auto ambush = [] { MakeOnVillainDeck("Leech Mother")->Add<CardAmbush>()->Initialize(); };
    // The rows build on each other. Taking the villain at index 3 out of Toll Raider, Bog Ogre,
    // Wartling Rabble, Fen Phantom leaves the first three, and the later draw of Spore Drubb still
    // expects Bog Ogre and Wartling Rabble in slots 1 and 2. A row moved or removed can therefore
    // break those after it.
    return {
        {{-9}, Message("villainEscape", "'withVillager': true, 'villainIndex': 0"), "escapes", CityIs({"", "Wartling Rabble", "", "Fen Phantom", ""})},
        {{-101, -2, -203}, Message("villainDeckDraw", drawn), "", CityIs({"Toll Raider", "Bog Ogre", "Wartling Rabble", "Fen Phantom", ""})},
        {{-3}, Message("villainEscape", "'villainIndex': 3"), "escapes", CityIs({"Toll Raider", "Bog Ogre", "Wartling Rabble", "", ""})},
        {{-3}, Message("villainEscape", "'villainIndex': -1, 'villainName': 'Bog Ogre'"), "escapes"},
        {{-102}, [] { Factory().DrawVillainCard("Spore Drubb"); }, "enters the city", CityIs({"Spore Drubb", "Bog Ogre", "Wartling Rabble", "", ""})},
        {{-10, -29}, Own(-29, "{'villainDraw': 'Toll Raider', 'city': ['Toll Raider', 'Spore Drubb', 'Bog Ogre', 'Wartling Rabble', '']}"), "",
         CityIs({"Toll Raider", "Spore Drubb", "Bog Ogre", "Wartling Rabble", ""})},
        {{-26}, Message("updateCity", "'city': ['', 'Bog Ogre', '', '', '']"), "", CityIs({"", "Bog Ogre", "", "", ""})},
        {{-29, -46}, [=, this] { ambush(); Ask(-29); }, "", [] { return !The<CardAmbush>(); }},
        {{-201, -202, -207}, [=, this] {
             ambush();
             Wait(1);
             // These two go out without fields; only -207 below carries the city that the case
             // compares.
             for (const int number : {-201, -202}) Ask(number);
             Ask(-207, "'card': 'Leech Mother', 'ambushData': {'city': ['Leech Mother', 'Bog Ogre', '', '', '']}");
         }, "", CityIs({"Leech Mother", "Bog Ogre", "", "", ""})},
        {{-28}, Message("captureHostage", "'captureHostage': true, 'hqIndex': 0, 'cityIndex': 0"), "", [] { return bool(Board().cityHeroList[0].obj); }},
        {{-204}, Sent(-204, "'ambushData': {'captureHostage': true, 'hqIndex': 1, 'cityIndex': 1}"), "", [] { return bool(Board().cityHeroList[1].obj); }},
        {{-11}, Message("bystandersPrompt", "'bystanders': [0, 1, 0, 0, 0]"), "Villager", [] { return Board().cityBystanderList[1].bystanders.size() == 1; }},
        {{-53}, Message("portal", "'cardName': 'Scheme Twist'"), "portal"},
    };
}

List<Case> StepTest::BoardCases() {
    // Shared by several rows. The scheme twist row checks just the last of these five names,
    // 'Fixed Star' in slot 4.
    const QString hq = "'hq': ['Parlan', 'Stockel', 'Far Sight', 'Rekindle', 'Fixed Star']", cards = "'cardNames': ['Parlan', 'Bog Ogre', 'Wound']";
    // Counter rows use numbers that can be told apart on screen or in the static counts, such as
    // 17 for the villain deck and 41 for the hero deck, so that an update to the wrong counter
    // doesn't pass.
    return {
        {{-27}, Message("updateHq", "'hqCard': ['Roll Call'], 'index': [1]"), "", HqHas(1, "Roll Call")},
        {{-206}, Sent(-206, "'hqCard': ['Far Sight'], 'index': [2]"), "", HqHas(2, "Far Sight")},
        {{-65}, Message("setHq", "'hq': ['Parlan', 'Parlan', 'Parlan', 'Parlan', 'Stockel'], 'newIndex': 4"), "", HqHas(4, "Stockel")},
        {{-11, -15, -36}, Message("schemeTwist", "'scheme': 'Raze the Guild Hall', 'schemeCount': 3, " + hq), "Scheme Twist", HqHas(4, "Fixed Star")},
        {{-7}, Sent(-7, "'schemeTwistData': {'hDeckCount': 12}"), "Scheme Twist", [this] { return driver.Shows("12 Cards Left"); }},
        {{-1}, [] { Queue().AddPrompt(Prompt_MasterStrikeTitle().prompt); }, "Master Strike"},
        {{-38, -39, -57}, Message("addTacticToMastermind", "'tacticsCount': 5"), "ADD MASTERMIND TACTIC", [] { return CardUIMastermindTactics::tacticsCount == 5; }},
        {{-37}, Sent(-37, cards + ", 'displayText': 'Under the villain deck'"), "Under the villain deck"},
        {{-54}, Sent(-54, cards + ", 'displayText': 'Under the hero deck'"), "Under the hero deck"},
        {{-60}, [] { Factory().UpdateSchemeStat(6); }, "", [] { return CardUISchemeTwist::schemeCount == 6; }},
        {{-61}, [] { Factory().UpdateVillainDeckStat(17); }, "17 Cards Left"},
        {{-62}, [] { Factory().UpdateHeroDeckStat(41); }, "41 Cards Left"},
        {{-63}, Message("adjustedAttackRecruit", "'adjustedAttack': [-1, 19, -1, -1, -1, -1]"), "19"},
        {{-64}, Message("canAttackRecruit", "'canAttack': [true]"), ""},
    };
}

List<Case> StepTest::PlayerCases() {
    // AttackFX is given only a place, 'city' or 'mastermind', so the card under attack is set on
    // the local player first. Call this before AttackFX or Fight, and only with a card that
    // exists, since it is dereferenced.
    const auto attack = [](const Ref<SceneObject>& card) {
        LocalPlayer().attackedVillain = card;
        card->Find<SelectionManager>()->SetIndex();
    };
    // The expected sizes follow from the order of the rows: destroying the card at index 3 leaves
    // 3, discarding the hand leaves 0, and the new hand of 'Parlan' and 'Stockel' makes 2.
    const auto handHas = [](int count) { return [=] { return Board().hand.size() == count; }; };
    return {
        {{-30, -31}, [=, this] { LocalPlayer().canPlayFromHand = false; Ask(-30, "'cardIndicies': [0, 1]"); Ask(-31); }, "", [] { return LocalPlayer().canPlayFromHand; }},
        {{-6, -42}, Message("addToDiscard", "'cardName': 'Wound', 'numOfCard': 1"), "Add To Discard Pile", [] { return Board().discard.back().name == "Wound"; }},
        {{-40}, Message("destroyCardPrompt", "'destroyCard': true, 'location': 'hand', 'cardIndex': 3"), "", handHas(3)},
        {{-41}, Message("discardHand", "'discardHand': true"), "", handHas(0)},
        {{-67, -43}, Sent(-67, "'newHand': true, 'handData': ['Parlan', 'Stockel']"), "", handHas(2)},
        {{-59}, Message("shuffleDeck", "'shuffleDeck': true"), ""},
        {{-16}, Message("addToVictory", "'addToVictory': true, 'cardNames': ['Villager', 'Herbalist', 'Bog Ogre']"), "victory pile"},
        {{-13}, [] { Factory().AddVictoryPointsPrompt(Numbers{9, 27, 0}, 5); }, "27"},
        {{-68}, [] { Factory().UpdateScore(R"({"from": {"score": 100}, "to": {"score": 97, "effector": "Twist"}})"); }, ""},
        {{-12}, [=] { attack(Board().cityList[1].obj); Factory().AttackFX("city"); }, "", [] { return !Board().cityList[1].obj; }},
        {{-12}, [=] { attack(Board().mastermind); Factory().AttackFX("mastermind"); }, "", [] { return Board().mastermind->IsLive(); }},
        {{-5}, [=] { attack(Board().mastermind); Factory().Fight(R"({"cardName": "Scouring Gale"})"); }, "Fight!", [] { return Board().mastermind->IsLive(); }},
        {{-32}, Sent(-32, "'card': 'Scouring Gale'"), "Tactic"},
        {{-14}, [] { Board().mastermind->Add<AttackMastermind>()->Init(); Queue().AddPrompt(Prompt_ChooseTactic().prompt); }, "Choose a tactic",
         [] { return !The<AttackMastermind>(); }},
        {{-58}, [] { Factory().RecruitFX(Board().hqList[2].obj, 2); }, "", HqHas(2, "Loaded Dice")},
        {{-35}, Message("feast", "'feastCard': 'Parlan', 'cardSource': 'Guest of Honour'"), "Feast"},
    };
}

List<Case> StepTest::TurnCases() {
    // The %1 is filled by arg, so the two rows that use it send 11 and then 12. With equal values
    // the second row would pass even if its step did nothing.
    const QString stats = "{'messageId': 'updateAttackRecruit', 'updateAttackRecruit': true, 'attack': %1}";
    const auto attackIs = [](int points) { return [=] { return LocalPlayer().currentAttack == points; }; };
    // The same message with false instead of true is what ends a -21 step.
    const auto endWait = Message("endTurnWaiting", "'endTurnWaiting': false");
    // Answers the question, then plays the server's part. Exactly one request may hold the rest
    // flag, so a press that sent it twice would fail here.
    const auto rest = [this] {
        Click("YES");
        EXPECT_EQ(requests.filter(R"("rest":true)").size(), 1);
        Tell("endOfPrompts", "'endOfPrompts': true");
    };
    // A copy, so the fixture's snapshot keeps its own values. The lambda below copies it again, as
    // this local is gone when the case runs.
    GSData opening = snapshot;
    opening.firstTurn = true;
    opening.villainDraw = "Master Strike";
    // In the -66 row, question 43 is queued behind the end of prompts and the row has no `end`, so
    // it passes only if the queue goes idle without an answer. The row for -56 sets the turn to 1,
    // and the one after it runs with that turn already changed.
    return {
        {{-4}, Sent(-4), "Your Turn"},
        {{-8}, [] { Queue().AddPrompt(Prompt(step::RestChoice)); }, "Rest to heal your wounds?", nullptr, rest},
        {{-21}, Message("endTurnWaiting", "'endTurnWaiting': true, 'card': 'Bog Ogre', 'displayText': 'Cora is choosing.'"), "Cora is choosing.", nullptr, endWait},
        {{-21}, Message("endTurnWaiting", "'endTurnWaiting': true, 'card': 'setup bonus'"), "Waiting for others to discard cards.", nullptr, endWait},
        {{-33}, [this] { SelectFromLocation::Reference->ReorderHand(true); Ask(-31); }, "The match is waiting", nullptr, Pressing("Finish")},
        {{-34}, Message("displayPromptMessage", "'cardName': 'Parlan', 'message': 'Nothing happens.'"), "Nothing happens.", nullptr, Pressing("Done")},
        {{-34}, Message("displayPromptMessage", "'cardNames': ['Parlan', 'Wound'], 'message': 'You reveal these.'"), "You reveal these.", nullptr, Pressing("Done")},
        {{-55}, Message("focusResponse", "'focusResponse': true, 'displayText': 'Draw a card.'"), "FOCUS SUCCESS!", nullptr, Pressing("Done")},
        {{-23}, Own(-23, stats.arg(11)), "", attackIs(11)},
        {{-205}, Own(-205, stats.arg(12)), "", attackIs(12)},
        // Sent by the server, these would replay themselves.
        {{-23, -205}, [this] { Ask(-23); Ask(-205); }, "", [] { return Queue().promptHistory.size() == 2; }},
        {{-66}, [this] { Ask(-4); Factory().EndAllPrompts(R"({"endOfPrompts": true})"); Ask(43); }, ""},
        {{-56}, [] { Factory().NextTurn(R"({"nextTurn": true, "playerTurn": 1, "villainDraw": "Master Strike"})"); }, "", [] { return LocalPlayer().turn == 1; }},
        {{-25}, [=] { Factory().FirstTurn(json::Write(opening)); }, ""},
    };
}

List<Case> StepTest::TutorialCases() {
    // The pause shows that the step waits: had it ended by itself within that time, the queue
    // would be idle and the expectation would fail. PromptDone then stands in for the player's
    // confirmation.
    const auto confirm = [this] {
        Wait(3);
        EXPECT_TRUE(Queue().isPromptActive());
        Queue().PromptDone();
    };
    // The first row queues six steps in one go and has no `end`, so they must all finish unaided;
    // the two others need `confirm`.
    return {
        {{-44, -47, -48, -50, -51, -49}, [] {
             Factory().TutorialMoveWindow();
             Factory().TutorialHilightObjects();
             Factory().TutorialFade(true);
             Factory().TutorialShowPlayerTasks();
             Factory().TutorialFadeOutUI();
             Factory().TutorialPlayerActionsAreDone();
         }, ""},
        {{-45}, [] { Factory().TutorialShowWords(); }, "", nullptr, confirm},
        {{-52}, [] { Factory().TutorialRequirePlayerConfimation(); }, "", nullptr, confirm},
    };
}

List<Case> StepTest::EndingCases() {
    // Captured by copy in the rows below, since they run after this function has returned. The win
    // comes first and must leave no mastermind, so the loss and the tie start on a board without
    // one.
    GameOver ending;
    ending.gameOverReason = "The seventh bell has rung.";
    return {
        {{-20, -18}, [=] { Factory().GameOverDestroyMastermind(ending); Factory().GameOverWin(ending); }, "Victory", [] { return !Board().mastermind; }},
        {{-19}, [=] { Factory().GameOverLose(ending); }, ending.gameOverReason},
        {{-22}, [=] { Factory().GameOverTie(ending); }, ending.gameOverReason},
    };
}
// clang-format on

}  // namespace

// Builds the lists but runs no case and never calls Sit. The builders must therefore keep what
// touches the board or the player inside their lambdas.
TEST_F(StepTest, TheCasesCoverEveryStep) {
    // These two build the board, which a test of their own watches.
    QSet<int> covered{step::StartAnimation, step::SetUp};
    for (const auto& cases : {CityCases(), BoardCases(), PlayerCases(), TurnCases(), TutorialCases(), EndingCases()}) {
        for (const Case& test : cases) covered.unite({test.steps.begin(), test.steps.end()});
    }
    // Compares both ways from -1 down to -299: a step that exists without a case fails, and so
    // does a case whose number has no step.
    for (int number = -1; number > -300; --number)
        EXPECT_EQ(covered.contains(number), bool(FindStep(number))) << number;
    // The lists give 75 different numbers, with repeats such as -11, -21 and -29 counted once, and
    // the two above make 77. A new step needs a case and a higher total here.
    EXPECT_EQ(covered.size(), 77);
}

TEST_F(StepTest, TheOpeningBuildsTheBoard) {
    SignIn();
    // Index 1 is just behind the opening brace, so {"a": 1} would become {"messageId":
    // "gameSetup", "a": 1}. The trailing comma relies on the snapshot having at least one field.
    Send(json::Write(snapshot).insert(1, R"("messageId": "gameSetup", )"));
    Tell("foundGame", "'foundGame': true");
    // The reference is tested first because Queue() is of use only once the manager exists. ASSERT
    // ends the test here on a timeout, before the lines below read the queue and the board.
    ASSERT_TRUE(WaitUntil([] { return PromptManager::Reference && Queue().IsStillFirstTimeLoadingGame(); }, 20));
    Settle();
    EXPECT_THAT(Queue().promptHistory, testing::IsSupersetOf({step::StartAnimation, step::SetUp}));
    EXPECT_EQ(Board().hand.size(), 4);
    EXPECT_TRUE(LocalPlayer().canPlayFromHand);
    EXPECT_THAT(StrayCards(), IsEmpty());
}

TEST_F(StepTest, TheCityChanges) {
    RunAll(CityCases());
}

TEST_F(StepTest, TheCityAlsoChangesAtTheFastestSpeed) {
    Sit();
    // Needs the seated match, so it comes after Sit, and RunAll, which would sit down again, isn't
    // used.
    AnimationManager::Reference->SetAnimationSpeed(2);
    // Taken by value so that the text can be cleared. Run then doesn't look for words on screen,
    // while the history and the city are still checked.
    for (Case test : CityCases()) {
        test.text.clear();
        Run(test);
    }
}

TEST_F(StepTest, TheHqAndTheCountersChange) {
    RunAll(BoardCases());
}

TEST_F(StepTest, ThePlayersCardsMove) {
    RunAll(PlayerCases());
}

TEST_F(StepTest, StepsAlsoWorkWhenFilledPartByPart) {
    Sit();
    Version::Reference->removeOpenStateSetVariables = true;
    for (const auto& cases : {BoardCases(), PlayerCases()}) {
        for (const Case& test : cases) {
            // Picks by the first step only, which gives three rows: the scheme twist (-11), the
            // card added to the discard pile (-6) and the choice of a tactic (-14). The bystander
            // row also starts with -11, but its list isn't used here.
            if (List<int>{-6, -11, -14}.Contains(test.steps[0])) Run(test);
        }
    }
}

TEST_F(StepTest, TurnsAndWaitsEnd) {
    RunAll(TurnCases());
}

TEST_F(StepTest, TheTutorialsStepsTakeTheirTurn) {
    RunAll(TutorialCases());
}

TEST_F(StepTest, TheMatchEnds) {
    RunAll(EndingCases());
}

TEST_F(StepTest, TheEndOfPromptsDropsQuestionsAndSparesSteps) {
    Sit();
    // Mixes steps, which have negative numbers, with the questions 43 and 45. The end of prompts
    // must take out just those two and keep the order of the rest.
    for (const int number : {-4, 43, -31, 45}) Ask(number);
    // Two waits are queued to show that a single message with false removes both.
    for (int wait = 0; wait < 2; ++wait) Tell("endTurnWaiting", "'endTurnWaiting': true");
    Tell("endOfPrompts", "'endOfPrompts': true");
    EXPECT_THAT(Queued(), ElementsAre("-4", "-31", "-21", "-21"));
    Tell("endTurnWaiting", "'endTurnWaiting': false");
    EXPECT_THAT(Queued(), ElementsAre("-4", "-31"));
}

TEST_F(StepTest, AStepThatFailsIsReportedAndDoesNotHoldUpTheQueue) {
    Sit();
    // This id is what makes the shuffle step fail. It is set back to 0 before Settle, so the steps
    // still queued run with a valid player.
    LocalPlayer().id = 99;
    // Both errors are announced before the first call that can raise one.
    ExpectError("PromptManager.AddPrompt PromptSwitch: ");
    ExpectError("PromptManager.PromptDone: Error: ");
    Factory().ShuffleDeckPrompt();
    Factory().UpdateHeroDeckStat(41);
    Queue().PromptDone();
    LocalPlayer().id = 0;
    Settle();
    // The count was queued behind the failed step, so seeing it proves that the queue moved on.
    EXPECT_TRUE(driver.Shows("41 Cards Left"));
}
