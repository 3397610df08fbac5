/*
 * Checks the table of a resumed match: which card lies where, what each update changes and what it
 * must leave alone. Resume() lays out the fixture's snapshot, so a test that needs other players
 * or another turn edits the snapshot first. Updates then arrive as direct calls on Board(), some
 * with JSON text, or as clicks, and Step, Wait or Settle gives them time before cards and
 * positions are read back. Many expected names and numbers, such as the hero deck's 64, come from
 * that snapshot and not from the test itself.
 */
#include "board/BoardTest.h"
#include "board/piles/ViewPiles.h"
#include "board/seats/GameSummary.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "match/player/Player.h"
#include "match/records/BoardRecords.h"
#include "match/state/GameState.h"
#include "prompts/factory/FactoryRecords.h"

using testing::Contains;
using testing::ElementsAre;

using GameboardTest = BoardTest;

// Looks up the same object twice, for the word of its place and for its number there. Places
// without numbered spaces give -1, but the mastermind gives 5. A hero held in the city belongs to
// no place of its own and gives "none".
TEST_F(GameboardTest, KnowsWhereEachCardLies) {
    Resume();
    const struct {
        Ref<SceneObject> card;
        QString word;
        int index;
    } cases[] = {
        {Board().mastermind, "mastermind", 5},
        {Board().officer, "mayor", -1},
        {Board().scheme, "scheme", -1},
        {Board().cityList[3].obj, "city", 3},
        {Board().hqList[4].obj, "hq", 4},
        {Board().alliesList[1].obj, "allies", 1},
        {Board().hand[2].obj, "hand", 2},
        {Board().played[1].obj, "played", 1},
        {ViewPiles::Reference->discardCards[2]->Child(0), "discard", 2},
        {Board().villainDeckSlot, "villainDeck", -1},
        {Board().hqDeckSlot, "heroDeck", -1},
        {Board().cityHeroList[3].obj, "none", -1},
    };
    for (const auto& [card, word, index] : cases) {
        // A null reference ends the test here, before GetLocation and GetIndex are asked about it.
        // The two checks below let the loop go on, so one run reports every wrong row.
        ASSERT_TRUE(card) << qPrintable(word);
        EXPECT_EQ(Board().GetLocation(card), word);
        EXPECT_EQ(Board().GetIndex(card), index) << qPrintable(word);
    }
}

TEST_F(GameboardTest, ADrawnVillainEndsAsTheOneCardOfTheFirstSpace) {
    Resume();
    // The drawn card is named twice, as the draw and as space 0 of the new city. Building both
    // would leave two Crag Harpies, hence the count of one below.
    Board().DrawVillainFix(R"({"villainDraw": "Crag Harpy", "bystanders": [0, 2, 0, 0, 0],
        "city": ["Crag Harpy", "Bog Ogre", "Wartling Rabble", "Fen Phantom", ""]})");
    Settle();

    EXPECT_THAT(NamesOf(Board().cityList), ElementsAre("Crag Harpy", "Bog Ogre", "Wartling Rabble", "Fen Phantom", ""));
    EXPECT_EQ(CountOnTable("Crag Harpy"), 1);
    // The name in the list does not prove that the card has arrived, so its distance from the slot
    // is measured too, with 0.05 allowed.
    EXPECT_LT((Board().cityList[0].obj->Position() - Board().citySlots[0]->Position()).length(), 0.05f);
    EXPECT_EQ(Board().cityBystanderList[1].bystanders.size(), 2);
}

TEST_F(GameboardTest, AnEmptyVillainDeckDrawsNoCard) {
    Resume();
    // An empty draw still brings a new city, which must be laid out as told. The count of cards
    // with an empty name shows that no nameless card was made for the draw.
    Board().DrawVillainFix(R"({"villainDraw": "", "city": ["Bog Ogre", "", "", "", ""]})");
    Settle();
    EXPECT_THAT(NamesOf(Board().cityList), ElementsAre("Bog Ogre", "", "", "", ""));
    EXPECT_EQ(CountOnTable(""), 0);
}

TEST_F(GameboardTest, RebuildingTheCitySparesTheVillainUnderAttack) {
    Resume();
    // The one assignment marks the villain as attacked and keeps a reference to it. After the
    // rebuild `attacked` must still hold, although space 0 is now empty, while `other` must have
    // turned false, although space 1 is filled again.
    const auto attacked = Player::Reference->attackedVillain = Board().cityList[0].obj;
    const auto other = Board().cityList[1].obj;
    Board().SetUpCity({"", "Wartling Rabble", "", "", ""});
    Step();
    EXPECT_TRUE(attacked);
    EXPECT_FALSE(other);
    EXPECT_THAT(NamesOf(Board().cityList), ElementsAre("", "Wartling Rabble", "", "", ""));
}

TEST_F(GameboardTest, VillagersThatArriveTogetherJoinThoseAlreadyHeld) {
    Resume();
    EXPECT_THAT(NamesOf(Board().cityBystanderList[0].bystanders), ElementsAre("Herbalist", "Villager"));

    // Both villagers come in one call but go to different spaces. Space 0 already holds two, so it
    // ends with 2 + 1 = 3, and space 1 ends with its single newcomer.
    Board().SpawnMultipleBystanders({{0, "city", "Villager"}, {1, "city", "Villager"}});
    Wait(3);
    EXPECT_EQ(Board().cityBystanderList[0].bystanders.size(), 3);
    EXPECT_EQ(Board().cityBystanderList[1].bystanders.size(), 1);
}

TEST_F(GameboardTest, HeroesMoveIntoTheCityAsHostagesAndAsVillains) {
    Resume();
    // The hero of HQ slot 1 becomes a hostage in space 0, and the hero of slot 2 a villain in
    // space 3. Both slots stay empty, since neither call refills the HQ.
    Board().CaptureHostage({.hqIndex = 1, .cityIndex = 0});
    Board().HqHeroToVorrak({.hqIndex = 2, .cityIndex = 3, .vorrakAttack = List<int>{5}});
    Wait(2);

    EXPECT_THAT(NamesOf(Board().hqList), ElementsAre("First Light", "", "", "Grey Ward", "Last Vigil"));
    EXPECT_EQ(Board().cityHeroList[0].name, "Safe Passage");
    // The hostage lies one unit from its slot along z, while the hero turned villain takes the
    // slot's exact position.
    EXPECT_NEAR(Board().cityHeroList[0].obj->Position().z(), Board().citySlots[0]->Position().z() - 1, 0.01);
    EXPECT_EQ(Board().cityList[3].obj->Position(), Board().citySlots[3]->Position());
    EXPECT_THAT(Board().vorrakVillains, ElementsAre("Loaded Dice"));
    EXPECT_EQ(CountOnTable("Fen Phantom"), 0);
}

TEST_F(GameboardTest, TheHQIsRefilledAndAnEmptyNameLeavesASlotEmpty) {
    Resume();
    // Names and indices go in pairs: "Convocation" to slot 0 and the empty name to slot 3. Slots
    // 1, 2 and 4 are not mentioned and keep their heroes. The deck count of 0 must change both the
    // caption and the state of the deck.
    Board().UpdateHQ({.hqCard = {"Convocation", ""}, .index = {0, 3}, .hDeckCount = 0, .cityHero = {}}, true);
    Wait(3);
    EXPECT_THAT(NamesOf(Board().hqList), ElementsAre("Convocation", "Safe Passage", "Loaded Dice", "", "Last Vigil"));
    EXPECT_LT((Board().hqList[0].obj->Position() - Board().hqSlots[0]->Position()).length(), 0.05f);
    EXPECT_TRUE(driver.Shows("0 Cards Left"));
    EXPECT_EQ(Board().hqDeckStates->currentState, "Empty");

    // SetHQ takes the whole row, so an empty name here clears its slot, unlike a slot that
    // UpdateHQ does not mention.
    Board().SetHQ({"", "Grey Ward", "", "", "Bitter Tithe"}, 4);
    Wait(3);
    EXPECT_THAT(NamesOf(Board().hqList), ElementsAre("", "Grey Ward", "", "", "Bitter Tithe"));
}

TEST_F(GameboardTest, TheAlliesTakeTheHQsPlaceOnRequestAndAreNeverDoubled) {
    Resume();
    // Resume has already laid out the allies, so this is a second call with the same names, and it
    // must not add a second Gunnvar.
    Board().SetupAllies(snapshot.allies);
    Step();
    EXPECT_THAT(NamesOf(Board().alliesList), ElementsAre("Baillie Tumblewick", "Gunnvar"));
    EXPECT_EQ(CountOnTable("Gunnvar"), 1);
    EXPECT_FALSE(driver.CanClick("Gunnvar"));

    // Emptied so that the getPiles request found below can only come from the click.
    requests.clear();
    Click("Button_Allies");
    Wait(0.2f);
    EXPECT_TRUE(driver.CanClick("Gunnvar"));
    EXPECT_FALSE(driver.CanClick("Last Vigil"));
    EXPECT_THAT(requests, Contains(R"({"game":true,"getPiles":true,"playerId":0})"));
    Shot("board-allies");

    Click("Button_Allies");
    EXPECT_TRUE(driver.CanClick("Last Vigil"));
}

TEST_F(GameboardTest, SchemesLeaveTheirMarks) {
    Resume();
    Board().UpdateDestroyedCity({0, 0, 0, 0, 1});
    Board().SetUpDarkPortals(List<int>{1, 0, 0, 0, 0, 0});
    // The second list replaces the first: three portals remain, at 1, 2 and 5, and the one at 0 is
    // gone. Adding them up would give four.
    Board().SetUpDarkPortals(List<int>{0, 1, 1, 0, 0, 1});
    Step();
    EXPECT_EQ(CountOnTable("DestroyedCitySpace"), 1);
    EXPECT_EQ(CountOnTable("Dark Portal"), 3);

    snapshot.scheme = 13;
    // The reversed state lies between two normal ones, 3 and 8, so it is no simple threshold, and
    // as 4 and 8 are both even, it is not parity either. The first entry is written as a std::pair
    // to fix the type of the other two.
    for (const auto& [twists, state] : {std::pair{3, "normal"}, {8, "normal"}, {4, "reverse"}}) {
        snapshot.schemeCount = twists;
        Board().UpdateScheme(snapshot);
        EXPECT_EQ(Board().realityShiftStates->currentState, state);
    }
    Shot("board-schemes");
}

TEST_F(GameboardTest, SeatsShowTheirFramesAndPointsAndTheViewFollowsTheTurn) {
    // Seats follow the order of these names. The local player has id 2, so seat 1, whose turn it
    // is, belongs to somebody else.
    snapshot.usernames = {"Cora", "Bertram the Bold", "Ann"};
    snapshot.turn = 1;
    Resume();
    EXPECT_EQ(Player::Reference->id, 2);
    EXPECT_EQ(Board().turnArrow->Parent(), Board().usernames[1]);
    EXPECT_EQ(GameState::Reference->currCardBack.Name(), "10003");
    Shot("board-other-turn");

    const auto wears = [](int seat, const char* frame) {
        return Picture::Of(Board().usernames[seat]->Child(frame))->HasSprite();
    };
    EXPECT_TRUE(wears(0, "Image_Prestige_Frame") && !wears(0, "Image_Avatar_Frame"));
    EXPECT_TRUE(wears(1, "Image_Avatar_Frame") && !wears(1, "Image_Prestige_Frame"));

    // A value of -1 leaves a seat's points as they were: seat 1 keeps its "2", which is not in the
    // list. The list is also longer than the three seats in play.
    Board().SetVictoryPointsForAllPlayers({List<int>{3, -1, 5, 0, 0, 9}});
    QStringList points;
    for (int seat : {0, 1, 2}) points << Board().usernames[seat]->Child("VPImage/vpText").As<Label>()->Text();
    EXPECT_THAT(points, ElementsAre("3", "2", "5"));
}

TEST_F(GameboardTest, CountsItsSpectators) {
    Resume();
    // Dag joins twice and counts once, so three messages make two spectators. The help button
    // gives way while there are spectators.
    for (const char* name : {"Dag", "Eve", "Dag"})
        Board().UpdateSpectators(QString(R"({"join": true, "username": "%1"})").arg(name));
    EXPECT_FALSE(Board().helpButton->IsActive());
    Step();
    Click("Button_Spectators");
    EXPECT_TRUE(WaitForText("You have 2 spectators"));

    // Somebody who never joined must not lower the count: it goes from 2 to 1 with Dag, stays
    // there for "Nobody", and reaches 0 with Eve, which brings the help button back.
    for (const char* name : {"Dag", "Nobody", "Eve"})
        Board().UpdateSpectators(QString(R"({"leave": true, "username": "%1"})").arg(name));
    EXPECT_EQ(Board().spectatorSidePanelCountText->Text(), "You have 0 spectator");
    EXPECT_TRUE(Board().helpButton->IsActive());
}

TEST_F(GameboardTest, TheSummaryKeepsTheCountsThatACallerDoesNotKnow) {
    Resume();
    // Just one field is given. The others keep their defaults, which SetUp must take as unknown
    // and not write over the shown counts.
    Board().gSummary->SetUp({.twistReveal = 3});
    EXPECT_EQ(Board().gSummary->twistReveal->Text(), "3");
    EXPECT_EQ(Board().gSummary->heroDeck->Text(), "64");
}
