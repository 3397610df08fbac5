/*
 * Plays short matches, mostly with known decks, and checks the messages, the boards and the
 * outcome. A test prepares a MatchSetup, hands it to a MatchBench and calls Begin or asks for the
 * piles itself, which opens the first turn; after that, requests go through Send and time passes
 * through Tick. Ids turns a run of messages into one string, so that a comparison covers both what
 * came and in which order. Many expected values follow from the stacked cards, so changing a deck
 * changes them.
 */
#include "tests/standin/match/MatchBench.h"

#include <gtest/gtest.h>

namespace standin::rules {
namespace {

constexpr int kZelvane = 1;
constexpr int kDoorsIntoDarkness = 6;

/// A match whose hands begin with these cards and whose villain deck begins with those.
MatchSetup Rigged(const QStringList& deck, const QStringList& villains = {}, int players = 1, int bots = 0) {
    MatchSetup setup = SetupFor(players, bots);
    setup.mastermind = kZelvane;
    setup.scheme = kDoorsIntoDarkness;
    setup.rig.stacked = true;
    setup.rig.seatBonus = false;
    // Pads the deck to 14 cards: one named card is followed by 13 Stockels. More than 14 names
    // would ask for a negative number of them.
    setup.customDecks.startingDeck = deck + QStringList(14 - deck.size(), "Stockel");
    setup.customDecks.villainDeck = villains + QStringList(10, "Villager");
    setup.customDecks.heroDeck = QStringList(9, "Pocket Change");
    return setup;
}

json::object Parsed(std::string_view text) {
    return json::parse(text).as_object();
}

json::object Play(int index = 0) {
    return {{"playCard", true}, {"cardIndex", index}};
}

const json::object kPlayAll{{"playAll", "true"}};
const json::object kEndTurn{{"endTurn", true}, {"rest", false}};

std::string Ids(const std::vector<json::object>& messages) {
    std::string ids;
    for (const json::object& message : messages) ids += (ids.empty() ? "" : " ") + TextOf(message, "messageId");
    return ids;
}

TEST(Rules, FirstTurnWaitsForEveryBoardAndForLaterSeatsToDiscard) {
    // Made without Rigged, so the seat bonus is not switched off and the second seat gets a
    // seventh card.
    MatchBench bench(SetupFor(2, 0));
    const json::object getPiles{{"getPiles", true}, {"playerId", 0}};
    // Seat 0 has asked twice and seat 1 once, so the turn must stay shut even after a second has
    // passed.
    for (const int seat : {0, 0, 1}) bench.Send(seat, getPiles);
    bench.match.Tick(1);
    EXPECT_EQ(Ids(bench.mirrors[1].log), "gameSetup foundGame allPiles");

    bench.Send(1, getPiles);
    EXPECT_EQ(bench.Seat(1).hand.size(), 7);
    EXPECT_EQ(bench.Last("endTurnWaiting").at("card"), "Setup Bonus");
    EXPECT_TRUE(bench.Last("firstTurn").empty());

    // Index 6 is the seventh card; giving it up lets the first turn open.
    bench.Send(1, {{"promptResponse", 87}, {"cardIndex", 6}});
    EXPECT_EQ(bench.Last("endTurnWaiting").at("endTurnWaiting"), false);
    EXPECT_FALSE(bench.Last("firstTurn").empty());
    bench.ExpectBoardsRight();
}

TEST(Rules, BadRequestsAreRefusedAndChangeNothing) {
    MatchBench bench(Rigged({"Wound", "Through the Veil"}, {"Fen Phantom"}, 2));
    bench.Begin();
    const json::object before = bench.match.SpectatorSetup();
    // The triples are seat, request and the ids of the expected answer. Among them are an index
    // beyond the range of int (1e30), a number sent as text, and requests that seat 1 makes out of
    // turn.
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, R"({"playCard":true,"cardIndex":0})", "playCard"},
        {0, R"({"playCard":true,"cardIndex":1e30})", "playCard"},
        {0, R"({"playCard":true,"cardIndex":"1"})", "playCard"},
        {1, R"({"playCard":true,"cardIndex":2})", "playCard"},
        {1, R"({"playAll":"true"})", "playAll"},
        {1, R"({"endTurn":true})", "canKO"},
        {1, R"({"teleport":true,"name":"Through the Veil","index":1})", "canKO"},
        {0, R"({"teleport":true,"name":"Stockel","index":2})", "canKO"},
        {0, R"({"recruit":true,"name":"Pocket Change","index":0})", "recruitResponse"},
        {0, R"({"recruit":true,"name":"Nobody","index":-7})", "recruitResponse"},
        {0, R"({"attackVillain":true,"index":0})", "attackResponse"},
        {0, R"({"attackVillain":true,"index":99})", "attackResponse"},
        {0, R"({"attackVillainGuild":true,"index":0})", "attackResponse"},
        {0, R"({"attackMastermind":true})", "attackResponse"},
        {0, R"({"focus":true,"name":"Stockel","index":0})", "focusResponse canKO"},
        {0, R"({"usePowerUp":true,"powerUp":"plusOneAttack","amount":5})", "canKO"},
        {0, R"({"promptResponse":9,"cardIndex":0})", "canKO"},
        {0, R"({"cheats":true,"gameOver":true})", "canKO"},
    };
    for (const auto& [seat, request, answer] : cases) {
        const std::vector<json::object> answers = bench.Send(seat, Parsed(request));
        EXPECT_EQ(Ids(answers), answer) << request;
        // Nothing may have moved, so the cases can share one match and do not depend on their
        // order.
        EXPECT_EQ(bench.match.SpectatorSetup(), before) << request;
        bench.ExpectBoardsRight();
    }
    EXPECT_FALSE(bench.match.Outcome());
    // Handle returns false for a request it does not know and for a seat that does not exist. Send
    // expects true, so these go to the match directly.
    EXPECT_FALSE(bench.match.Handle(0, {{"dance", true}}));
    EXPECT_FALSE(bench.match.Handle(9, kEndTurn));
}

TEST(Rules, AQuestionTakesSeveralAnswersSurvivesAReconnectAndTimesOut) {
    MatchBench bench(Rigged({"Parlan"}, {"Master Strike"}));
    bench.Begin();
    EXPECT_EQ(bench.Last("prompt").at("iterations"), 2);
    EXPECT_EQ(bench.Last("pauseTime").at("pause"), true);

    // The hand holds six cards, so index 6 is one too far. The refusal does not use up one of the
    // two answers.
    EXPECT_EQ(bench.Send(0, {{"promptResponse", 9}, {"cardIndex", 6}}).at(0).at("endPrompt"), false);
    EXPECT_EQ(bench.Send(0, Play()).at(0).at("playCard"), false);
    EXPECT_EQ(Ids(bench.Send(0, {{"promptResponse", 9}, {"cardIndex", 0}})), "discardCard");
    EXPECT_EQ(bench.Seat().discard, QStringList{"Parlan"});

    bench.match.Resume(0);
    EXPECT_EQ(bench.mirrors[0].log.back().at("messageId"), "resumeGame");
    // Asked again after the reconnect, the question remembers the discard already made and wants
    // one more.
    EXPECT_EQ(Ids(bench.Send(0, {{"checkForActivePrompts", true}})), "checkForActivePrompts prompt");
    EXPECT_EQ(bench.Last("prompt").at("iterations"), 1);

    // After 29 seconds the question still stands; by 32 it has timed out and the match has
    // discarded for the player, 5 cards to 4.
    bench.match.Tick(29);
    EXPECT_EQ(bench.Seat().prompt, 9);
    bench.match.Tick(3);
    EXPECT_EQ(bench.Seat().hand.size(), 4);
    EXPECT_EQ(bench.Last("pauseTime"),
              Parsed(R"({"messageId":"pauseTime","pauseTime":true,"pause":false,"time":120})"));
    bench.ExpectBoardsRight();
}

TEST(Rules, TheClientsAnswersDoWhatTheCardSays) {
    struct Case {
        const char* card;
        // The rest of the request after "promptResponse":, starting with the question's number. 73
        // alone makes {"promptResponse":73}, and 10,"done":true adds a field.
        const char* answer;
        const char* outcome;  ///< attack, cards in hand / discard pile / KO pile
    };
    // The hand is the card, a Wound and four Stockels; Long Shot, Parlan and Whetstone are on top of the deck.
    const Case cases[] = {
        {"Hot Supper", R"(10,"location":"hand")", "0 5//Wound"},
        {"Hot Supper", R"(10,"done":true)", "0 5//"},
        {"Widow's Edge", R"(29,"cardIndex":0,"location":"hand")", "4 4/Wound/"},
        {"Open Every Eye", R"(2,"promptResult":"discard","playerIndex":0)", "3 5/Long Shot/"},
        {"Open Every Eye", R"(2,"promptResult":"putback","playerIndex":0)", "3 5//"},
        {"Three Breaths", R"(41,"cardIndex":0,"cardArray":["Parlan","Whetstone","Long Shot"])", "5 5/Whetstone/Parlan"},
        {"Mirelle Amulet", R"(17,"cardIndex":0,"cardArray":["Whetstone","Long Shot","Parlan"])",
         "4 6/Long Shot/Whetstone"},
        {"Winnowing Wind", R"(55,"cardIndex":0,"cardArray":["0"])", "2 5/Long Shot/"},
        {"Owl's Errand", R"(54,"playerIndex":0)", "6 5//"},
        {"Crane Message", R"(69,"cardName":"Long Shot")", "0 6//"},
        {"Fair Swap", "73", "0 5//Long Shot"},
        {"Many Paddles", R"(77,"type":"Skill")", "3 5//"},
        {"Festival of Lights", R"(78,"choiceAmount":2)", "5 5//"},
        {"Fresh Deal", R"(33,"discard":true)", "2 4/Wound,Stockel,Stockel,Stockel,Stockel/"},
        {"Fated Meeting", R"(61,"cardIndex":3,"location":"hq")", "5 5/Pocket Change/"},
        {"Shed the Cloak", R"(56,"cardIndex":0,"location":"played")", "2 5//Shed the Cloak"},
        {"Warden's Verdict", R"(72,"cardIndex":0,"location":"city")", "4 5//"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        // The card under test is at index 0, where Play() finds it. These six names make the hand,
        // so the three added next are the first to be drawn.
        const QStringList hand = QStringList{c.card, "Wound"} + QStringList(4, "Stockel");
        MatchBench bench(Rigged(hand + QStringList{"Long Shot", "Parlan", "Whetstone"}, {"Peak Stalker"}));
        bench.Begin();
        bench.Send(0, Play());
        bench.Send(0, Parsed(std::string(R"({"promptResponse":)") + c.answer + "}"));
        const SeatView seat = bench.Seat();
        // Playing Hot Supper leaves five cards. Knocking out the Wound must still read "0
        // 5//Wound", so a card is drawn in its place; declining gives "0 5//" with both piles
        // empty.
        const QString outcome = QString("%1 %2/%3/%4")
                                    .arg(seat.attack)
                                    .arg(seat.hand.size())
                                    .arg(seat.discard.join(','), bench.match.View().knockedOut.join(','));
        EXPECT_EQ(outcome.toStdString(), c.outcome);
        EXPECT_FALSE(seat.prompt);
        bench.ExpectBoardsRight();
    }
}

TEST(Rules, AFullCityPushesOutItsLastVillainWithItsCaptives) {
    // Begin draws the Bog Ogre and four ended turns bring four Legionaries, so five spaces are
    // full and the ogre stands at the far end, index 4, with its captive.
    MatchBench bench(Rigged({}, QStringList{"Bog Ogre"} + QStringList(5, "Bull Legionary")));
    bench.Begin();
    for (int turn = 0; turn < 4; ++turn) bench.Send(0, kEndTurn);
    EXPECT_EQ(bench.Last("nextTurn").at("bystanders"), json::parse("[0,0,0,0,1]"));

    // The client takes the runaway from its city before it is told of the new one.
    EXPECT_EQ(Ids(bench.Send(0, kEndTurn)), "newHand villainEscape updateCity nextTurn prompt pauseTime");
    EXPECT_EQ(bench.Last("villainEscape").at("villainIndex"), 4);
    bench.Send(0, {{"promptResponse", 8}, {"cardIndex", 2}});
    bench.Send(0, {{"promptResponse", 37}, {"cardIndex", 0}, {"location", "hand"}});
    EXPECT_EQ(bench.match.View().escaped, (QStringList{"Bog Ogre", "Villager"}));
    EXPECT_EQ(bench.match.View().knockedOut, QStringList{"Pocket Change"});
    EXPECT_EQ(bench.Last("updateScore").at("to"), 100 - 5 - 1 - 4);
}

TEST(Rules, AdvancedSoloDrawsTwiceOnEveryOtherTurn) {
    MatchSetup setup = Rigged({});
    setup.lobbyType = LobbyType::AdvancedSolo;
    MatchBench bench(setup);
    bench.Begin();
    bench.Send(0, kEndTurn);
    bench.Send(0, kEndTurn);
    // The villain deck is all Villagers and three turns have begun: 1 + 2 + 1 draws give 4, where
    // single draws would give 3.
    EXPECT_EQ(bench.Last("nextTurn").at("masterBystanders"), 4);
}

TEST(Rules, RestHealsOnlyAfterAQuietTurn) {
    // Playing cards keeps the turn quiet, while recruiting a hero ends the chance to rest, so the
    // two Wounds then stay out of the KO pile.
    for (const bool recruits : {false, true}) {
        MatchBench bench(Rigged({"Wound", "Wound"}));
        bench.Begin();
        bench.Send(0, kPlayAll);
        if (recruits) bench.Send(0, {{"recruit", true}, {"name", "Baillie Tumblewick"}});
        const std::string ids = Ids(bench.Send(0, {{"endTurn", true}, {"rest", true}}));
        EXPECT_EQ(ids.starts_with("endOfPrompts"), !recruits);
        EXPECT_EQ(bench.match.View().knockedOut.size(), recruits ? 0 : 2);
    }
}

TEST(Rules, TeleportFocusReorderAndPowerUps) {
    MatchSetup setup = Rigged({"Quarry Wages", "Through the Veil", "Parlan"});
    setup.powerUps = true;
    int owned = 2;
    MatchHost host;
    // Grants two and refuses from then on, since owned-- yields 2, 1, 0 on successive calls.
    host.spendPowerUp = [&](int, const QString&) { return owned-- > 0; };
    MatchBench bench(setup, host);
    bench.Begin();

    // The hand goes from Wages, Veil, Parlan to Veil, Parlan, Wages. Teleporting index 0 then
    // leaves Parlan, Wages, and so Play(1) below plays Quarry Wages.
    bench.Send(0, {{"reorderHand", "true"}, {"currIndex", 0}, {"newIndex", 2}});
    bench.Send(0, {{"teleport", true}, {"name", "Through the Veil"}, {"index", 0}});
    bench.Send(0, Play(1));
    const json::object focus{{"focus", true}, {"name", "Quarry Wages"}, {"index", 0}};
    bench.Send(0, focus);
    EXPECT_EQ(bench.Send(0, focus).at(0).at("focusResponse"), false);
    bench.Send(0, {{"usePowerUp", true}, {"powerUp", "plusOneAttack"}, {"amount", 5}});
    // Five power-ups were asked for, but the host granted two, which make up the second 2.
    EXPECT_EQ(bench.Seat().attack, 2 + 2);
    bench.ExpectBoardsRight();

    bench.Send(0, kEndTurn);
    // The teleported card comes on top of the six drawn, not in place of one.
    EXPECT_EQ(bench.Seat().hand, QStringList(6, "Stockel") + QStringList{"Through the Veil"});
}

TEST(Rules, SchemesAndAbilitiesChangeWhatAFightCosts) {
    struct Case {
        int scheme;
        QStringList villains;
        const char* shown;
    };
    // The first two rows have the same villains, so the difference between 5 and 6 comes from the
    // scheme alone.
    const Case cases[] = {
        {6, {"Bull Legionary", "Scheme Twist"}, "[5,-1,-1,-1,-1,-1]"},
        {5, {"Bull Legionary", "Scheme Twist"}, "[6,-1,-1,-1,-1,-1]"},
        {7, {"Scheme Twist", "Scheme Twist"}, "[2,2,-1,-1,-1,-1]"},
        {8, {"Chain Sergeant", "Scheme Twist"}, "[4,2,-1,-1,-1,-1]"},
        {10, {"Thicket Drubb", "Rift Imp"}, "[-1,7,-1,-1,-1,-1]"},
    };
    for (const Case& c : cases) {
        MatchSetup setup = Rigged({}, c.villains);
        setup.scheme = c.scheme;
        MatchBench bench(setup);
        bench.Begin();
        // Begin draws the first listed card and this draws the second, so both have taken effect
        // when the costs are read.
        bench.Send(0, kEndTurn);
        EXPECT_EQ(bench.Last("adjustedAttackRecruit").at("adjustedAttack"), json::parse(c.shown)) << c.scheme;
    }
}

TEST(Rules, TheLastTacticWinsAndTheHostAddsItsRewards) {
    MatchSetup setup = Rigged({"Mountain's Answer", "Mountain's Answer"}, {}, 1, 1);
    // With one tactic in place, the first successful attack on the mastermind also wins.
    setup.rig.tactics = {"Burnt Letters"};
    MatchHost host;
    // Writes into the message before it goes out, so the client sees silverAmount among the
    // match's own fields.
    host.reward = [](int, const MatchOutcome& outcome, json::object& gameOver) {
        gameOver["silverAmount"] = outcome.seats[0].stats.attackMade;
    };
    MatchBench bench(setup, host);
    bench.Begin();
    bench.Send(0, kPlayAll);
    EXPECT_EQ(bench.Last("playCard").at("attack"), 14);
    EXPECT_TRUE(Ids(bench.Send(0, {{"attackMastermind", true}})).ends_with("stats gameOver"));
    const json::object gameOver = bench.Last("gameOver");
    EXPECT_EQ(gameOver.at("win"), true);
    EXPECT_EQ(gameOver.at("victoryPoints"), json::parse("[6,0]"));
    EXPECT_EQ(gameOver.at("silverAmount"), 14);
}

TEST(Rules, BotsAndTheVerdictWaitForTheAnimations) {
    MatchSetup setup = Rigged({}, QStringList(7, "Scheme Twist"), 1, 1);
    setup.botPauseSeconds = 1.5;
    MatchBench bench(setup);
    bench.Begin();
    bench.Send(0, kEndTurn);
    // The bot holds still for 6 seconds and has begun by 9; it still has cards in hand then, so it
    // does not play them at once.
    bench.match.Tick(6);
    EXPECT_TRUE(bench.Seat(1).played.isEmpty());
    bench.match.Tick(3);
    EXPECT_FALSE(bench.Seat(1).played.isEmpty());
    EXPECT_FALSE(bench.Seat(1).hand.isEmpty());

    while (bench.match.View().twists < 7) bench.match.Tick(1);
    // The seventh twist decides the match, but the outcome is held back until more time has
    // passed.
    EXPECT_FALSE(bench.match.Outcome());
    bench.match.Tick(10);
    EXPECT_EQ(bench.match.Outcome().value().verdict, Verdict::Loss);
}

TEST(Rules, ABotTakesOverFromWhoeverQuitsUntilNobodyIsLeft) {
    MatchBench bench(Rigged({}, {"Master Strike"}, 2));
    bench.Begin();
    // Nothing more may reach a seat that has quit, even though a bot now plays on from it.
    const auto heard = bench.mirrors[0].log.size();
    bench.match.Quit(0);
    bench.Send(1, {{"promptResponse", 9}, {"done", true}});
    bench.match.Tick(5);
    EXPECT_EQ(bench.match.View().turn, 1);
    EXPECT_EQ(bench.mirrors[0].log.size(), heard);

    bench.match.Quit(1);
    EXPECT_EQ(bench.match.Outcome().value().verdict, Verdict::Abandoned);
}

TEST(Rules, CheatsKeepTheBoardInStep) {
    MatchSetup setup = Rigged({"First Light"}, {"Bull Legionary", "Bog Ogre"});
    setup.allowCheats = true;
    MatchBench bench(setup);
    bench.Begin();
    const int cards = bench.match.View().cardCount;
    // The cheats run in this order on one match, so later ones meet the board that earlier ones
    // left.
    for (const char* cheat : {
             R"("forceSchemeTwist":true)",
             R"("forceMasterStrike":true)",
             R"("forceAmbush":true)",
             R"("forceDrawVillain":true,"cardName":"Barrow Rat")",
             R"("forceAttackPoints":true)",
             R"("forceVictoryPoints":true)",
             R"("forceDestroyCity":true)",
             R"("forceDrawHero":true,"cardName":"Long Shot","player":1)",
             R"("forceMoveCard":"true","from":"hq","to":"hand","cardIndex":1)",
             R"("forceMoveCard":"true","from":"city","to":"hand","cardIndex":2)",
         }) {
        const json::object before = bench.match.SpectatorSetup();
        const QStringList hand = bench.Seat().hand;
        EXPECT_NE(Ids(bench.Send(0, Parsed(std::string(R"({"cheats":true,)") + cheat + "}"))), "canKO") << cheat;
        // A change that touches the hand alone counts too, so the hand is compared apart from the
        // setup.
        EXPECT_TRUE(before != bench.match.SpectatorSetup() || hand != bench.Seat().hand) << cheat;
        bench.ExpectBoardsRight();
    }
    // Cheats that force a draw or a move must not create or lose cards.
    EXPECT_EQ(bench.match.View().cardCount, cards);
    bench.Send(0, {{"cheats", true}, {"tie", true}});
    EXPECT_EQ(bench.Last("gameOver").at("tie"), true);
}

}  // namespace
}  // namespace standin::rules
