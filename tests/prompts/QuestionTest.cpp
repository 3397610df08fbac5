/*
 * Puts questions to the client and compares the screen, the card, the text and the exact answer
 * with tables of expected values. Each row goes through Run, which asks, looks, plays the moves by
 * pointer, compares the bytes sent, accepts the answer and checks that nothing stays behind.
 * RunAll sits down once and takes a whole table through the same match, so each row relies on the
 * one before having left the board as it was. The tests at the end cover what a row cannot
 * express, such as refusals, repeated picks and scrolling.
 */
#include "board/panel/MobileUIManager.h"
#include "board/piles/ViewPiles.h"
#include "catalogue/faces/CardTexture.h"
#include "engine/picture/Picture.h"
#include "foundation/states/States.h"
#include "net/startup/Version.h"
#include "prompts/PromptTest.h"
#include "prompts/questions/Questions.h"

using namespace prompts;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Texts use ' for ". An answer that begins with a brace is whole; any other follows the prompt's number.
struct Case {
    // The number and fields go to Ask, which adds the timer, and one iteration unless the row
    // gives its own count.
    int number;
    QString fields, screen;
    /// The name of the card on the screen, and a piece of its text.
    QString card, text;
    // The moves are written for PromptTest::Play. The answer passes through Bytes, which makes it
    // the complete message to expect.
    QString moves, answer;
};

// Names of screen states as OpenScreen returns them. The whole name is compared, so a question
// that opens with one tab too many fails its row.
const QString kHand = "ChooseFromHand", kHandPlayed = "ChooseFromHandPlayed", kDiscard = "ChooseFromDiscard",
              kHandDiscard = "ChooseFromHandDiscard", kHq = "ChooseFromHQ", kCity = "ChooseFromCity",
              kCityMastermind = "ChooseFromCityMastermind", kRow = "ChooseFromCardArray",
              kList = "ChooseFromCardArrayScroll", kChoices = "2 Choices", kReveal = "2 Choices Reveal";
const QString kSent = "'card': 'Grey Ward', 'displayText': 'The server asks this.'";
// These are the same three cards in the same order as the pile that CardAt sends, so "discard 1"
// is Parlan whichever message filled the panel.
const QString kPile = "'discard': ['Stockel', 'Parlan', 'First Light']";
const QString kTwo = "['Stockel', 'Parlan']", kThree = "['Stockel', 'Parlan', 'Wound']";
const QString kRevealed = "'displayname': 'Cora', 'cardName': 'Parlan', 'playerIndex': 2";
const QString kOwners = "'cardNames': " + kThree + ", 'playerIndicies': [2, 1, 0]";
// These tails begin with a comma because Bytes sets them straight after the prompt's number.
const QString kSecondOfHand = ", 'cardIndex': 1, 'location': 'hand'",
              kSecondPlayed = ", 'cardIndex': 1, 'location': 'played'",
              kSecondDiscard = ", 'cardIndex': 1, 'location': 'discard'", kSecond = ", 'cardIndex': 1";
// Answers are compared byte for byte, and some questions send a space before the closing brace.
// Prompt 19 ends in "done": true } and prompt 35 in "done": true}, so the two forms cannot stand
// in for each other.
const QString kDone = ", 'done': true", kDoneSpaced = ", 'done': true ";

// clang-format off
const List<Case> kOwnCards{
    {1, "", kHand, "Far Sight", "on top of the deck.", "hand 2", ", 'cardIndex': 2"},
    {3, kSent, kHandPlayed, "Grey Ward", "Fight", "Tab_played, played 1", kSecondPlayed},
    {5, "'from': 'discard', 'iterations': 3, " + kPile, kDiscard, "Leech Mother", "KO 3 HEROES FROM YOUR DISCARD.", "discard 1", kSecondDiscard},
    {6, "'type': 'Magic'", kHandPlayed, "", "TO KEEP FOR NEXT TURN.", "hand 1", kSecondOfHand},
    {9, "", kHand, "Zurm Mirebane", "Master Strike", "hand 1", kSecond},
    {12, "", kHand, "Sucking Mud", "DISCARD A CARD", "hand 1", kSecondOfHand},
    {13, "", kHand, "Zurm Mirebane", "PUT TWO CARDS", "hand 1", kSecond},
    {16, "", kHand, "Ysmay Mindtwist", "KO A HERO FROM YOUR HAND.", "hand 1", kSecondOfHand},
    {19, kPile, kDiscard, "Sweet Forgetting", "KO up to 4", "discard 1", kSecond},
    {19, kPile, kDiscard, "Sweet Forgetting", "Fight", "Done", kDoneSpaced},
    {20, "", kDiscard, "False Memory", "victory pile", "victory 1", kSecond},
    {26, "'iterations': 2", kHandPlayed, "Night's Auditor", "KO 2 of your heroes", "Tab_played, Tab_hand, hand 1", kSecondOfHand},
    {27, "'cardsInHand': true", kHandDiscard, "Safe Passage", "gain a villager", "Tab_discard, discard 1", kSecondDiscard},
    {27, "'cardsInDiscard': true", kDiscard, "Safe Passage", "gain a villager", "Done", kDoneSpaced},
    {29, "", kHand, "", "DISCARD A CARD FROM YOUR HAND.", "hand 1", kSecondOfHand},
    {35, "", kHandPlayed, "Tea and Gossip", "hero to draw a card", "Done", kDone},
    {36, "'gearlingsInDiscard': true", kDiscard, "Brass Commission", "You may KO a", "discard 1", kSecondDiscard},
    {36, "'gearlingsInHand': true", kHand, "Brass Commission", "You may KO a", "Done", kDone},
    {37, "", kHand, "", "Villain Escape", "hand 1", kSecondOfHand},
    {38, "'cardName': 'Parlan', 'hand': ['Wound'], " + kPile, kHandDiscard, "Parlan", "from Hand or Discard pile", "Tab_discard, Tab_hand, hand 1", kSecondOfHand},
    {38, "'cardName': 'Parlan', " + kPile, kDiscard, "Parlan", "from your Discard", "Done", kDoneSpaced},
    {42, "", kHand, "Mirror Step", "to copy", "played 1", kSecond},
    {44, "", kHand, "Poisoned Gift", "on your left", "hand 1", ", 'cardIndex': 1, 'playerId': 0"},
    {48, kSent, kHand, "Leech Mother", "The server asks this.", "hand 1", kSecond},
    {52, "", kHand, "Spore Drubb", "Ambush", "hand 1", kSecond},
    {56, "", "ChooseFromHandPlayedDiscard", "Shed the Cloak", "YOU MAY KO A CARD", "Tab_discard, Tab_played, played 1", kSecondPlayed},
    {59, "", kHand, "Rekindle", "PUT 2 CARDS", "hand 1", kSecondOfHand},
    {60, "", kHand, "Fixed Star", "PUT A CARD", "hand 1", kSecondOfHand},
    {66, "", kHand, "The Looking-Glass War", "THREE CARDS.", "hand 1", kSecond},
    {75, "", kHandPlayed, "", "non-grey", "hand 1", kSecondOfHand},
    {79, kSent, kHand, "Grey Ward", "The server asks this.", "hand 1", kSecond},
    {85, "", kHandPlayed, "Clockmaker", "Play a copy", "Tab_played, played 1", kSecondPlayed},
    {86, "", kHand, "Ysmay Mindtwist Epic", "NON GREY", "hand 1", kSecondOfHand},
    {87, "", "SetupBonus", "", "You are seat 1. You Drew 0 extra card. Discard down to 6 cards.", "hand 1", kSecond},
};

// Moves that need a villain and a space are answered only once both are known. In question 39
// "city 1, space 4" gives currentIndex 1 and newIndex 4, while "city 0, Done" sends just the done
// answer and drops the villain. In question 71 the second villain replaces the first, so "city 0,
// city 3, space 2" gives currentIndex 3.
const List<Case> kTable{
    {7, "", kHq, "The Old School Tie", "HERO FROM THE GUILD HALL.", "hq 2", ", 'name': 'Loaded Dice', 'index': 2"},
    {8, "", kHq, "", "Villain Escape", "hq 1", kSecond},
    {14, "", kHq, "Sunken Hoard", "RECRUIT A", "hq 0", ", 'name': 'First Light', 'index': 0"},
    {14, "", kHq, "Sunken Hoard", "RECRUIT A", "Done", kDoneSpaced},
    {18, "", kCity, "Turncoat Thought", "to Defeat", "city 1", ", 'cityIndex': 1"},
    {28, "", kCityMastermind, "Break the Chains", "with a villager", "mastermind 0", ", 'location': 'mastermind'"},
    {32, "", kCity, "Bait and Switch", "to capture", "city 3", ", 'villainIndex': 3, 'location': 'city'"},
    {39, "'cardName': 'Parlan'", kCity, "Parlan", "different Calderis spot", "city 1, space 4", ", 'currentIndex': 1, 'newIndex': 4, 'location': 'city'"},
    {39, "'cardName': 'Parlan'", kCity, "Parlan", "different Calderis spot", "city 0, Done", kDone},
    {40, "'gearlingsInKOpile': 5", kCityMastermind, "Scrap Avalanche", "less than 5", "city 1", ", 'cardIndex': 1, 'location': 'city'"},
    {49, "", kHq, "The Seventh Bell", "UNDER THE HERO DECK.", "hq 1", kSecond},
    {50, "", kHq, "The Seventh Bell", "Scheme Twist", "hq 1", kSecond},
    {53, "", kCity, "Wandering Drubb", "TO MOVE WANDERING DRUBB", "space 4", ", 'cardIndex': 4"},
    {57, "", kCity, "Merry Chase", "to the Forest", "city 1", ", 'cardIndex': 1, 'location': 'city'"},
    {61, "", kHq, "Fated Meeting", "FOR FREE", "hq 1", ", 'cardIndex': 1, 'location': 'hq'"},
    {62, "", kHq, "Traitors at the Table", "KO A HERO", "hq 1", kSecond},
    {71, "'cardName': 'Town Crier'", kCity, "Town Crier", "adjacent", "city 0, city 3, space 2", ", 'currentIndex': 3, 'newIndex': 2"},
    {72, "", kCity, "Warden's Verdict", "5 or 6", "city 1", ", 'cardIndex': 1, 'location': 'city'"},
    {76, kSent, kHq, "Calderis Crumbles", "The server asks this.", "hq 1", kSecond},
    {81, "'alsoFrom': ['city', 'hq'], " + kSent, "ChooseFromCityHQ", "Grey Ward", "The server asks this.", "Tab_hq, hq 1", ", 'cardIndex': 1, 'location': 'hq'"},
};

/// In the scheme whose villains stand in the HQ too.
const List<Case> kTraitors{
    {32, "'locations': ['hq']", kHq, "Bait and Switch", "to capture", "hq 3", ", 'villainIndex': 3, 'location': 'hq'"},
    {32, "'locations': ['city']", kCityMastermind, "Bait and Switch", "to capture", "city 3", ", 'villainIndex': 3, 'location': 'city'"},
    {57, "'locations': ['city', 'hq']", "ChooseFromCityHQVillains", "Merry Chase", "to the Forest", "Tab_hq, Done_HQ", kDoneSpaced},
    {23, "'cardIndicies': [0, 0, 0, 1, 0]", "23", "Oxmodar Paymaster", "for each player", "Done", "{'game':true,'promptResponse':23,'playerOrder':[0,1,2,-1,-1]}"},
};

// The counters are pushed past their ends on purpose. In question 25 three presses on More_Hand
// stop at the 2 wounds in hand, and Less_Discard stays at 0. Question 78 has a limit of 3, so
// three presses up and one down give 2. Named players are answered by index: Ann is 0 and Cora is
// 2.
const List<Case> kButtons{
    {2, kRevealed, kReveal, "Open Every Eye", "CORA'S", "DISCARD", ", 'promptResult': 'discard', 'playerIndex': 2"},
    {4, kRevealed + ", 'location': 'hand'", kReveal, "Crypt Sifter", "REVEAL", "KO", ", 'promptResult': 'ko', 'playerIndex': 2"},
    {10, "'cardIndicies': [0, 1], 'locations': ['hand', 'discard']", "10", "", "KO A WOUND", "discard", ", 'location': 'discard'"},
    {10, "'cardIndicies': [0], 'locations': ['hand']", "10", "", "KO A WOUND", "Done", kDoneSpaced},
    {11, "'cardOwner': 'Cora', " + kSent, kChoices, "Grey Ward", "The server asks this.", "DRAW", ", 'location': 'draw', 'username': 'Cora'"},
    {22, "", kChoices, "Toll Raider", "Baillie Tumblewick?", "YES", ", 'recruitMayor': true"},
    {24, "", "24", "Blackwater Nurse", "Bertram the Bold", "Cora", ", 'playerIndex': 2"},
    {25, "'handWounds': 2, 'discardWounds': 1", "25", "Blackwater Nurse", "0/2", "More_Hand, More_Hand, More_Hand, Less_Discard, Done", ", 'handWounds': 2, 'discardWounds': 0"},
    {25, "'handWounds': 2", "25", "Blackwater Nurse", "0/0", "Done", kDoneSpaced},
    {30, "", kChoices, "Grey Ward", "Reveal Grey Ward to avoid Wound", "YES", ", 'reveal': true"},
    {33, "", kChoices, "Fresh Deal", "4 new cards?", "YES", ", 'discard': true "},
    {34, "", kChoices, "Stir the Pot", "+2 attack?", "YES", ", 'play': true "},
    {43, "", kChoices, "Poisoned Gift", "Gain a wound?", "YES", ""},
    {45, "", kChoices, "Brass Commission", "Baillie Tumblewick?", "NO", kDone},
    {47, "", kChoices, "Grey Ward", "draw card?", "YES", ", 'reveal': true"},
    {54, "", "24", "Owl's Errand", "top card of their deck", "Ann", ", 'playerIndex': 0"},
    {64, "", kChoices, "A Town for Ransom", "TO RESCUE A VILLAGER?", "YES", ""},
    {67, "", kChoices, "King of the Crags", "top card of your deck?", "YES", ""},
    {68, "'cardName': 'Parlan'", kChoices, "Parlan", "FLYING:", "YES", ""},
    {69, "'sourceCard': 'Stockel', 'cardName': 'Parlan', " + kSent, kReveal, "Stockel", "The server asks this.", "YES", ", 'cardName': 'Parlan'"},
    {70, "", kChoices, "Unburied Oath", "to your hand?", "YES", ""},
    {73, "'secondaryCard': 'Parlan', " + kSent, "2 Choices 2 Cards", "Grey Ward", "The server asks this.", "YES", ""},
    {74, "'schemesPlayed': 2, 'attack': 3, 'recruit': 1", "74", "The Rising Dread", "Needed: 2", "More_Attack, More_Recruit, Done", ", 'attack': 1, 'recruit': 1"},
    {74, "'schemesPlayed': 2, 'attack': 3, 'recruit': 1", "74", "The Rising Dread", "Total: 0", "SKIP", kDoneSpaced},
    {77, kSent, "ChooseSkillType", "Grey Ward", "Ranged", "Strength", ", 'type': 'Strength'"},
    {77, kSent, "ChooseSkillType", "Grey Ward", "Ranged", "Magic", ", 'type': 'Magic'"},
    {78, "'choiceLimit': 3, " + kSent, "ChooseAmount", "Grey Ward", "0/3", "More_Amount, More_Amount, More_Amount, Less_Amount, Done", ", 'choiceAmount': 2"},
    {82, "'iterations': 0", kChoices, "Card Sharp", "NOT ZERO", "CHOICE2", kSecond},
    {83, "'iterations': 0", "ChooseHeroName", "Stargazer", "Choose a Hero name.", "HeroNames, Fizzwhistle, Done", ", 'heroName': 'Fizzwhistle'"},
    {83, "", "ChooseHeroName", "Stargazer", "Choose a Hero name.", "Done", ", 'heroName': 'Brannoc Wardmantle'"},
    {88, "'cardName': 'Gunnvar'", kChoices, "Gunnvar", "Draw 2 cards and return Gunnvar to the stack?", "YES", ""},
};

// Dragging a label exchanges it with what lies at the other place. Question 23 goes from 0, 1, 2,
// -1, -1 by "drag 2 3" to 0, 1, -1, 2, -1, and by "drag 0 1" to 1, 0, -1, 2, -1. In question 55 a
// second tick takes a card back, so ticking 2, 1, 0 and 1 again leaves 2 and 0, sent as strings in
// the order they were ticked.
const List<Case> kOffered{
    {15, "'cardNames': " + kTwo, "15", "Wartling Rabble", "PUT THE OTHER BACK", "drag 0 1, Done", "{'game':true,'promptResponse':15,'cardIndex':1,'cardArray':['Parlan','Stockel']}"},
    {17, "'cardName': 'Scouring Gale', 'cardNames': " + kThree, "17", "Scouring Gale", "PUT ONE BACK.", "drag 0 2, Done", "{'game':true,'promptResponse':17,'cardIndex':0,'cardArray':['Parlan','Stockel','Wound']}"},
    {17, "'cardName': 'Mirelle Amulet', 'cardNames': " + kThree, "17", "Mirelle Amulet", "DRAW A CARD.", "Done", "{'game':true,'promptResponse':17,'cardIndex':0,'cardArray':['Stockel','Parlan','Wound']}"},
    {23, "", "23", "Oxmodar Paymaster", "for each player", "drag 2 3, drag 0 1, Done", "{'game':true,'promptResponse':23,'playerOrder':[1,0,-1,2,-1]}"},
    {41, "'PutDeck': " + kThree, "41 3", "Three Breaths", "Put Back", "drag 2 1, drag 1 0, Done", "{'game':true,'promptResponse':41,'cardIndex':0,'cardArray':['Parlan','Wound','Stockel']}"},
    {51, kOwners, kRow, "Guest of Honour", "Bertram the Bold", "offered 0", ", 'playerIndex': 2"},
    {55, kOwners, kRow, "Winnowing Wind", "any number", "tick 2, tick 1, tick 0, tick 1, Done", "{'game':true,'promptResponse':55,'cardIndex':0,'cardArray':['2','0']}"},
    {58, "'PutDeck': " + kTwo, "41 2", "Cinder Sift", "Reorder cards", "Done", "{'game':true,'promptResponse':58,'cardIndex':0,'cardArray':['Stockel','Parlan']}"},
    {63, "'cardNames': " + kTwo, kRow, "Spin Anew", "CHOOSE A TACTIC", "offered 1", ", 'cardName': 'Parlan'"},
    {65, "'cardNames': " + kThree, kList, "The Walking Wood", "DRUBB VILLAIN", "offered 1", ", 'cardName': 'Parlan'"},
    {80, "'cardNames': " + kTwo + ", " + kSent, kList, "Out of the Ashes", "The server asks this.", "offered 0", ", 'cardName': 'Stockel'"},
    {84, "'matched': true, 'cardNames': " + kThree, "17", "Stargazer", "HAND", "drag 0 1, Done", "{'game':true,'promptResponse':84,'cardIndex':0,'cardArray':['Parlan','Stockel','Wound']}"},
    {84, "'cardNames': " + kThree, "17", "Stargazer", "DECK 3", "Done", "{'game':true,'promptResponse':84,'cardIndex':0,'cardArray':['Stockel','Parlan','Wound']}"},
};
// clang-format on

QString Bytes(int number, QString answer) {
    // With number 9 and kSecond this gives {"game": true, "promptResponse": 9, "cardIndex": 1}. An
    // answer that starts with a brace skips this step and only has its quotes exchanged.
    if (!answer.startsWith('{')) answer = QString("{'game': true, 'promptResponse': %1%2}").arg(number).arg(answer);
    return answer.replace('\'', '"');
}

class QuestionTest : public PromptTest {
protected:
    // Takes one row from question to accepted answer. Sit must have been called before, since it
    // connects the record that the answers are read from.
    void Run(const Case& test) {
        SCOPED_TRACE("prompt " + std::to_string(test.number));
        // Without this the answers of earlier rows would still be in the list, and the comparison
        // below allows for exactly one.
        answers.clear();
        Ask(test.number, test.fields);
        Wait(0.5f);
        Shot(shotPrefix + QString("prompt-%1-%2").arg(test.number).arg(test.screen));
        EXPECT_EQ(OpenScreen(), test.screen);
        EXPECT_EQ(ShownCard(), test.card);
        EXPECT_TRUE(driver.Shows(test.text)) << ScreenText();

        EXPECT_TRUE(Guard("answering", [&] { Play(test.moves); }));
        // Exactly one answer may have gone out, so a move that sends something too early or twice
        // fails here as well.
        EXPECT_THAT(answers, ElementsAre(Bytes(test.number, test.answer)));

        Accept();
        // Comes after Accept, as it is the accepted answer that can cost the city a villain.
        RestoreDefeatedVillain();
        Wait(0.4f);
        // From here on the table must look untouched: no question in the queue, no screen, no
        // stray card, no gestures left from the question, no open pile, and the player's own cards
        // visible again. The next row starts from this state.
        EXPECT_THAT(Queued(), IsEmpty());
        EXPECT_EQ(OpenScreen(), "");
        EXPECT_THAT(StrayCards(), IsEmpty());
        EXPECT_THAT(Board().promptSelections, IsEmpty());
        EXPECT_FALSE(LocalPlayer().viewingDiscard || ViewPiles::Reference->scrollView->IsLive());
        for (const Card& card : Board().hand) EXPECT_TRUE(card.obj->IsLive());
        for (const Card& card : Board().played) EXPECT_TRUE(card.obj->IsLive());
    }

    void RunAll(const List<Case>& cases) {
        Sit();
        for (const Case& test : cases) Run(test);
    }

    // Stays empty except where displays of different sizes are tried; there it keeps the pictures
    // of one size from replacing those of the other.
    QString shotPrefix;

private:
    // Gives the picture name of the first visible face whose object is called PromptCard
    // something. With no such face the result is an empty string, which is what rows with an empty
    // card name expect.
    static QString ShownCard() {
        for (const auto& face : Queue().promptCardUIList) {
            if (!face->IsLive() || !face->Name().startsWith("PromptCard")) continue;
            return face->Find<Picture>()->CurrentSprite().Name();
        }
        return {};
    }

    // Later rows pick villains by their index in the city, so the row has to match the snapshot
    // again. The Step lets the accepted answer take effect before the names are compared, and the
    // city is rebuilt only when they differ.
    void RestoreDefeatedVillain() {
        Step();
        if (NamesOf(Board().cityList) == QStringList(snapshot.city.begin(), snapshot.city.end())) return;
        Board().SetUpCity(snapshot.city);
    }
};

}  // namespace

// Keeps the tables and the list of questions in step. A new question with a screen fails here
// until it has a row, and so does a row for a question without one.
TEST(QuestionCases, CoverEveryQuestionThatHasAScreen) {
    QSet<int> covered;
    // kTraitors is left out because its numbers 23, 32 and 57 already appear in the other tables.
    for (const auto& cases : {kOwnCards, kTable, kButtons, kOffered}) {
        for (const Case& test : cases) covered << test.number;
    }
    for (int number = 1; number <= 88; ++number) {
        const Question* question = FindQuestion(number);
        // The numbers 21, 31 and 46 have no row, so for them there must be no question or none
        // with a screen.
        EXPECT_EQ(covered.contains(number), question && question->show) << number;
    }
    // The loop looks at 1 to 88 only. The size also catches a row whose number lies outside that
    // range, and rows that share a number count once.
    EXPECT_EQ(covered.size(), 85);
}

TEST_F(QuestionTest, OwnCardsArePickedFromStripsAndPiles) {
    RunAll(kOwnCards);
}

TEST_F(QuestionTest, CardsAndSpacesArePickedOnTheTable) {
    RunAll(kTable);
}

TEST_F(QuestionTest, VillainsInTheHqCanBePicked) {
    // The scheme has to be in the snapshot before RunAll calls Sit, which shows it. In this scheme
    // the places named by the server decide the screen: question 32 opens the HQ or the city with
    // the mastermind, where the row in kTable names no place and opens the city alone.
    snapshot.scheme = 12;
    RunAll(kTraitors);
}

TEST_F(QuestionTest, ButtonsAndWidgetsAnswer) {
    RunAll(kButtons);
}

TEST_F(QuestionTest, OfferedCardsArePickedOrOrdered) {
    RunAll(kOffered);
}

TEST_F(QuestionTest, TheOldestQuestionsAlsoWorkWhenFilledPartByPart) {
    Sit();
    // Set after Sit, in the match that is already running, and before the first question is asked.
    Version::Reference->removeOpenStateSetVariables = true;
    for (const auto& cases : {kOwnCards, kTable}) {
        for (const Case& test : cases) {
            // Of these two tables this leaves questions 1, 3, 5, 6, 7, 8 and 9.
            if (test.number < 10) Run(test);
        }
    }
    // Unlike the rows for question 10 in kButtons, this one names no locations, and the hand
    // button must still be there to answer with.
    Run({10, "", "10", "", "Master Strike", "hand", ", 'location': 'hand'"});
}

TEST_F(QuestionTest, APickThatIsNotAcceptedCostsNothing) {
    Sit();
    // Only what the question itself causes may count in the check for getPiles below.
    requests.clear();
    Ask(5, "'from': 'discard', 'discard': ['Wound', 'Parlan']");
    Wait(0.5f);
    // The message already carries the discard pile, so the client has no need to ask the server
    // for it.
    EXPECT_THAT(requests.filter("getPiles"), IsEmpty());
    // Both cards are picked and confirmed in turn. The loop walks a copy of the list, so a pick
    // that changes the panel's own list cannot upset it.
    for (const auto& cell : List(ViewPiles::Reference->discardCards)) {
        Select(cell->Child(0));
        Click("Button_Offer");
    }
    // The Wound at index 0 is turned down without an answer, and the question stays open for
    // Parlan at index 1. Had the Wound used up the question, the second pick would have sent
    // nothing.
    EXPECT_THAT(answers, ElementsAre(Bytes(5, kSecondDiscard)));
}

TEST_F(QuestionTest, AHeroIsKeptOnlyOnceButEachRowCountsApart) {
    Sit();
    // Three iterations leave room for all three moves, so a lack of turns cannot be what holds
    // back the second one.
    Ask(6, "'iterations': 3");
    for (const char* moves : {"hand 1", "hand 1", "Tab_played, played 1"}) {
        Play(moves);
        // No reply comes between the moves, so the flag is set by hand; otherwise a pick could be
        // held back for that reason and not because it repeats the first.
        LocalPlayer().canRequest = true;
    }
    // The second "hand 1" sends nothing. Index 1 among the played cards is a different card from
    // index 1 in the hand, so it does get its answer.
    EXPECT_THAT(answers, ElementsAre(Bytes(6, kSecondOfHand), Bytes(6, kSecondPlayed)));
}

TEST_F(QuestionTest, AVillainNamedInARefusedAnswerStaysInTheCity) {
    Sit();
    Ask(72);
    Play("city 1");
    Tell("endPrompt", "'endPrompt': false, 'reason': 'That villain is too weak.'");
    Wait(0.3f);
    Shot("refusal");
    EXPECT_TRUE(driver.Shows("That villain is too weak."));
    // The villain must outlast both the refusal and the end of all questions, since either could
    // finish a removal begun by the answer.
    Tell("endOfPrompts", "'endOfPrompts': true");
    Settle();
    EXPECT_EQ(NamesOf(Board().cityList)[1], "Wartling Rabble");
}

TEST_F(QuestionTest, EveryKindOfScreenCanBeAnsweredOnSquareAndWideDisplays) {
    Sit();
    // The first size has a ratio of 4 to 3 and the second of 7 to 3, one narrower and one wider
    // than a usual 16 to 9 display.
    for (const QSize size : {QSize(1024, 768), QSize(1680, 720)}) {
        Resize(size);
        Wait(0.5f);
        // Puts the width in front of the name, as in 1024-prompt-5-ChooseFromDiscard.
        shotPrefix = QString("%1-").arg(size.width());
        for (const auto& cases : {kOwnCards, kTable, kButtons, kOffered}) {
            for (const Case& test : cases) {
                // Takes a selection of questions with different screens. Every row of a listed
                // number runs, so question 74 is both paid and skipped at each size.
                if (List<int>{3, 5, 28, 49, 74, 17, 23, 55, 65}.Contains(test.number)) Run(test);
            }
        }
    }
}

TEST_F(QuestionTest, TheQuestionsCardCanBeReadAndTheBoardSeen) {
    Sit();
    Ask(43);
    // Clicking the question's card opens it for reading in the panel, which must show the same
    // picture.
    Play("PromptCard");
    EXPECT_EQ(Picture::Of(MobileUIManager::Reference->selectedCard->Object())->CurrentSprite().Name(), "Poisoned Gift");
    Shot("card-read");

    const QQuickItem* page = Queue().promptStatesReference->GetObjectFromCurrentState(0);
    // The point is looked up while the page is visible and used again for the release, when the
    // button has faded with the page.
    const QPointF button = driver.Locate("See Board");
    // Press and release are sent apart because the page is hidden only while the button is held.
    // Looking at the board must not answer the question either.
    driver.Press(button);
    Wait(0.3f);
    Shot("peeking");
    EXPECT_EQ(page->opacity(), 0);
    driver.Release(button);
    Wait(0.3f);
    EXPECT_EQ(page->opacity(), 1);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(QuestionTest, ALongListScrollsToItsLastCard) {
    Sit();
    // Seven cards share one name and only the eighth differs, so the name in the answer proves
    // that the last card was reached.
    Ask(65, "'cardNames': ['Parlan', 'Parlan', 'Parlan', 'Parlan', 'Parlan', 'Parlan', 'Parlan', 'Bog Ogre']");
    Wait(0.5f);
    // Drags the list by the distance of four cards. The stroke begins on a card, and the empty
    // answers below show that it scrolls and does not pick that card.
    driver.Drag(Driver::CentreOf(Queue().promptCardList[4].obj), Driver::CentreOf(Queue().promptCardList[0].obj));
    Wait(1);
    EXPECT_THAT(answers, IsEmpty());
    Play("offered 7");
    Shot("list-scrolled");
    EXPECT_THAT(answers, ElementsAre(Bytes(65, ", 'cardName': 'Bog Ogre'")));
}
