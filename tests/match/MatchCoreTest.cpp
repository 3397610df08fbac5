/*
 * Runs the match client inside a fixture that signs in, deals from a stacked deck and then drives
 * the game by calls on Player, by pointer or by server messages handed to the handler. What the
 * client sends is collected by a listener on the network object, so a test compares requests as
 * text, while effects are read from the shared Reference objects such as Gameboard and
 * PromptManager. Tests that need a board call Deal first; the one on early messages starts its
 * match itself to see what was held back. The fan of cards is tested apart, as plain arithmetic.
 */
#include "board/model/Gameboard.h"
#include "board/motion/AnimationManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "match/dispatch/MessageHandler.h"
#include "match/player/FanLayout.h"
#include "match/player/Player.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "net/connection/Network.h"
#include "prompts/queue/PromptManager.h"
#include "standin/lobby/Matches.h"

using testing::ElementsAre;

namespace {

// A fan of several cards covers 36 degrees from 198 down to 162, so the step depends on the count:
// four cards have three gaps of 12, five have four gaps of 9. Spacing follows count / (count - 1),
// 4/3 and 5/4 here, and a lone card takes 1 and stands at 180.
TEST(FanLayout, SpreadsAHandOverOneAngleAndArch) {
    struct Case {
        float spacing;
        List<int> angles, drops;
    };
    for (const auto& [spacing, angles, drops] : {Case{1, {180}, {0}}, Case{4.f / 3, {198, 186, 174, 162}, {1, 0, 0, 1}},
                                                 Case{1.25f, {198, 189, 180, 171, 162}, {2, 1, 0, 0, 1}}}) {
        const FanLayout fan = FanLayout::ForHand(angles.size());
        EXPECT_FLOAT_EQ(fan.spacing, spacing);
        for (int i = 0; i < fan.count; ++i) {
            EXPECT_EQ(fan.Angle(i), angles[i]);
            // Drops count in steps of 0.15 below the top of the arch. With five cards they are
            // uneven, 2, 1, 0, 0, 1, so the first card lies at -0.3 and the last at -0.15.
            EXPECT_FLOAT_EQ(fan.Offset(i).z(), -0.15f * drops[i]);
        }
    }
}

class MatchCore : public MatchJourney {
protected:
    void SetUp() override {
        MatchJourney::SetUp();
        SignIn();
        AnimationManager::Reference->SetAnimationSpeed(2);
        // The lambda holds this and not a copy of the deck, so it passes on whatever deck holds
        // when it runs. A test can therefore replace deck, as long as it does so before Deal.
        rig = [this](standin::MatchSetup& setup) {
            setup.allies = {"Gunnvar"};
            setup.rig.stacked = true;
            setup.customDecks.villainDeck = QStringList(9, "Bog Ogre");
            setup.customDecks.startingDeck = deck;
        };
        // Keeps the game requests and drops those for the piles, which the client sends of its own
        // accord after some answers and which would upset the exact lists that the tests compare.
        Network::Reference->onSent.AddListener(Network::Reference.Get(), [this](const QString& text) {
            if (text.contains("\"game\"") && !text.contains("getPiles")) sent << text;
        });
    }

    // Goes straight to the handler without a socket, so a test can read the board on the next
    // line, as the removal test does.
    static void Receive(const QString& message) { MessageHandler::Reference->ExecuteMessage(message); }
    // A failed ASSERT leaves this helper but not the test that called it, which goes on with the
    // prompt still open.
    void Settle() {
        ASSERT_TRUE(WaitUntil([] { return !PromptManager::Reference->isPromptActive(); }, 60));
    }
    static QStringList NamesOf(const List<Card>& cards) {
        QStringList names;
        for (const Card& card : cards) names << card.name;
        return names;
    }

    // Parlan and Stockel each lie here twice, at 1 and 4 and at 0 and 5, so a removal that took
    // the wrong copy or counted wrongly shows in the order of the names. Tests rely on these
    // positions.
    QStringList deck{"Stockel", "Parlan", "Gate Breaker", "Long Shot", "Parlan", "Stockel"};
    /// Byte for byte.
    QStringList sent;
};

TEST_F(MatchCore, RequestsGoOutOneAtATimeInTheServersWording) {
    Deal();
    Player& player = *Player::Reference;
    const Gameboard& board = *Gameboard::Reference;
    // The quotes in the name must come out escaped in the request, or the text would not be valid
    // JSON.
    board.hqList[2].obj->SetName("A \"Quoted\" Hero");
    const List<std::pair<std::function<void()>, QString>> cases{
        {[&] { player.RecruitHero(board.hqList[2].obj); },
         R"({"game": true, "recruit": true, "name": "A \"Quoted\" Hero", "index": 2})"},
        {[&] { player.RecruitOfficer(); }, R"({"game": true, "recruit": true, "name": "Baillie Tumblewick"})"},
        {[&] { player.AttackVillain(board.cityList[0].obj); }, R"({"game": true, "attackVillain": true, "index": 0})"},
        {[&] { player.AttackGuildVillain(board.hqList[4].obj); },
         R"({"game": true, "attackVillainGuild": true, "index": 4})"},
        {[&] { player.AttackMasterMind(); }, R"({"game": true, "attackMastermind": true })"},
        {[&] { player.TryPlayCard(board.hand[1].obj); },
         R"({"game": true, "playCard": true, "cardIndex": 1, "playedId": 1})"},
    };
    for (const auto& [request, text] : cases) {
        sent.clear();
        request();
        // The second call comes while the first request is still open and must send nothing, so
        // exactly one text is expected.
        request();
        EXPECT_THAT(sent, ElementsAre(text));
        // The next case would be swallowed like the second call if it began before canRequest is
        // true again.
        EXPECT_TRUE(WaitUntil([&] { return player.canRequest; })) << text;
    }
    // No animation announced that play, as none is left when an answer is slow.
    EXPECT_THAT(NamesOf(board.played), ElementsAre("Parlan"));
}

TEST_F(MatchCore, RefusalsAreShownAndLeaveTheBoardAsItWas) {
    Deal();
    const Gameboard& board = *Gameboard::Reference;
    for (const auto& card : {board.hqList[0].obj, board.cityList[0].obj, board.mastermind, board.officer}) {
        driver.DoubleClick(PointOn(card));
        // The mastermind may first offer a choice of cards. The comparison comes first in the
        // condition, so the other cards do not spend the wait of 2 on a choice.
        if (card == board.mastermind && WaitUntil([&] { return driver.CanClick("Cardback"); }, 2)) Click("Cardback");
        EXPECT_TRUE(WaitForText("You need more", 3)) << card->Name();
        Wait(3.5f);
        ExpectTidyTable();
    }
    ExpectSameBoard();
    // A move after the comparison shows that four refusals have not blocked play; before it, the
    // move itself would change the board.
    Move();
    EXPECT_EQ(board.played.size(), 1);
}

TEST_F(MatchCore, PlayAllPlaysTheWholeHand) {
    Deal();
    Click("Player.playAllButton");
    // This request writes its values as the string "true", unlike the others in these tests, and
    // the text is compared with no wait after the click.
    EXPECT_THAT(sent, ElementsAre(R"({"game": "true", "playAll": "true"})"));
    Wait(1);
    ASSERT_TRUE(WaitForOwnMove());
    EXPECT_TRUE(Player::Reference->isHandEmpty());
    ExpectTidyTable();
}

TEST_F(MatchCore, AQuestionDuringPlayAllCanBeAnswered) {
    // Far Sight lies second, so cards are still behind it in the hand when the question comes, and
    // the answer has to let the rest be played.
    deck = QStringList{"Parlan", "Far Sight"} + QStringList(10, "Stockel");
    Deal();
    Click("Player.playAllButton");
    ASSERT_TRUE(WaitUntil([] { return PromptManager::Reference->isCurrentPromptServer(); }));
    Move();
    ASSERT_TRUE(WaitForOwnMove());
    EXPECT_TRUE(Player::Reference->isHandEmpty());
}

// The answer arrives without a request from this client. It must not use up the ally: the double
// click still sends a request, by name and without an index.
TEST_F(MatchCore, AnAllyThatWasRecruitedUnseenCanStillBeRecruited) {
    Deal();
    Receive(R"({"messageId":"recruitResponse","recruitResponse":true,"cardName":"Gunnvar"})");
    Settle();
    Click("UIGameButtons.alliesSelectionButton");
    driver.DoubleClick(PointOn(Gameboard::Reference->alliesList[1].obj));
    EXPECT_EQ(sent.last(), R"({"game": true, "recruit": true, "name": "Gunnvar"})");
}

TEST_F(MatchCore, EachIndexOfARemovalCountsInWhatIsLeft) {
    Deal();
    const Gameboard& board = *Gameboard::Reference;
    // Index 3 is counted after index 1 has gone. Without the first Parlan the hand is Stockel,
    // Gate Breaker, Long Shot, Parlan, Stockel, so 3 is the second Parlan; counted in the old hand
    // it would be Long Shot.
    Receive(R"({"messageId":"destroyCard","destroyCard":true,"location":"hand","handIndices":[1,3]})");
    EXPECT_THAT(NamesOf(board.hand), ElementsAre("Stockel", "Gate Breaker", "Long Shot", "Stockel"));
    Receive(R"({"messageId":"discardCard","location":"hand","cardIndex":0})");
    // After the discard the hand is Gate Breaker, Long Shot, Stockel, so 1 takes Long Shot, which
    // must not turn up in the discard pile.
    Receive(R"({"messageId":"koCard","koFrom":"hand","cardIndex":1})");
    EXPECT_THAT(NamesOf(board.hand), ElementsAre("Gate Breaker", "Stockel"));
    EXPECT_THAT(NamesOf(board.discard), ElementsAre("Stockel"));
    ExpectTidyTable();
}

TEST_F(MatchCore, TheTurnTimerPausesAndItsEndDisablesTheButton) {
    Deal();
    const Gameboard& board = *Gameboard::Reference;
    Receive(R"({"messageId":"pauseTime","pause":true,"time":66})");
    Wait(2);
    EXPECT_EQ(board.timerTxt->Text(), "1:05");
    EXPECT_TRUE(board.endTurnButton->IsInteractable());
    // The wait of 2 outlasts the single second left, so the clock must stop at 0:00 and not run
    // below it.
    Receive(R"({"messageId":"pauseTime","pause":false,"time":1})");
    Wait(2);
    EXPECT_EQ(board.timerTxt->Text(), "0:00");
    EXPECT_FALSE(board.endTurnButton->IsInteractable());
}

TEST_F(MatchCore, RevealedCardsStackUp) {
    Deal();
    Receive(R"({"messageId":"revealCard","revealCard":"Far Sight"})");
    Receive(R"({"messageId":"revealCard","revealCard":"Iron Grip"})");
    States& pages = *GameState::Reference->revealStates;
    // The last card revealed is shown first. Two passes match the two messages: each click takes
    // one card off the stack, and after the second the page changes, so back() is not read on an
    // empty stack.
    for (const char* card : {"Iron Grip", "Far Sight"}) {
        EXPECT_EQ(pages.currentState, "revealCard");
        EXPECT_EQ(GameState::Reference->revealStack.back().revealCard, card);
        Click("Button_NextReveal");
    }
    EXPECT_EQ(pages.currentState, "selectedCard");
}

TEST_F(MatchCore, WhatArrivesBeforeTheBoardWaitsForIt) {
    Receive(R"({"messageId":"drawCard","drawCard":true,"cards":["Wound"]})");
    Receive(R"({"messageId":"endTurnWaiting","endTurnWaiting":false})");
    // No board exists yet, and of the two messages one is kept for later.
    EXPECT_EQ(GameScene::Reference->pregameMessages.size(), 1);

    server->Get<standin::Matches>().Start({}, {&AccountOf()});
    ASSERT_TRUE(WaitUntil([] { return bool(GameState::Reference); }));
    EXPECT_THAT(GameScene::Reference->pregameMessages, testing::IsEmpty());
    server->Silence(standin::Link::Game);
    Receive(
        R"({"messageId":"firstTurn","tacticsCount":4,"villainDraw":"Crag Harpy","city":["Crag Harpy","","","",""]})");
    Settle();
    EXPECT_THAT(NamesOf(Gameboard::Reference->cityList), ElementsAre("Crag Harpy", "", "", "", ""));
    EXPECT_EQ(Gameboard::Reference->hand.size(), 6);
}

TEST_F(MatchCore, TheEndOfTheMatchClosesAnOpenQuestion) {
    Deal();
    Receive(R"({"messageId":"prompt","prompt":9,"iterations":1,"timer":30})");
    // The tie outranks the win sent with it, and the second result must not replace the first or
    // queue behind it.
    Receive(R"({"messageId":"gameOver","win":true,"tie":true})");
    Receive(R"({"messageId":"gameOver","win":false})");
    const auto& queue = PromptManager::Reference->promptList;
    ASSERT_EQ(queue.size(), 1);
    EXPECT_EQ(queue[0]->prompt, step::GameOverTie);
    // Cards that the question may have moved elsewhere have to be back under Game.
    EXPECT_TRUE(std::ranges::none_of(Gameboard::Reference->hand,
                                     [](const Card& card) { return card.obj->Parent()->Name() != "Game"; }));
}

TEST_F(MatchCore, WildMessagesAbandonOnlyThemselves) {
    Deal();
    ExpectError("");
    // Unknown or wrongly typed ids, absent fields and places off the board. Several indices sit
    // just past an edge: 6 for a hand of six, 5 for the HQ, -1 below the start, and 2147483647,
    // the largest 32-bit int, to which nothing can be added without overflow.
    for (const char* message : {
             R"({"messageId":"noSuchThing","cards":[1]})",
             R"({"messageId":7})",
             R"({"messageId":"drawCard","drawCard":true})",
             R"({"messageId":"drawCard","drawCard":false,"cards":"Wound"})",
             R"({"messageId":"playCard","playCard":true,"myCard":true,"cardIndex":99})",
             R"({"messageId":"playCard","doppelGanger":true,"cardIndex":-4})",
             R"({"messageId":"discardCard","location":"hand","cardIndex":6})",
             R"({"messageId":"koCard","koFrom":"hand","cardIndex":-1})",
             R"({"messageId":"destroyCard","destroyCard":true,"location":"hq","cardIndex":5})",
             R"({"messageId":"destroyCard","destroyCard":true,"handIndices":[2147483647]})",
             R"({"messageId":"resetDoppelGanger","resetDoppelGanger":true,"cardIndex":-1})",
             R"({"messageId":"recruitResponse","recruitResponse":true,"index":40,"hqCard":"Parlan"})",
             R"({"messageId":"updateHq","hqCard":["Parlan"],"index":[9]})",
             R"({"messageId":"villainEscape","villainIndex":12})",
             R"({"messageId":"captureHostage","captureHostage":true,"hqIndex":-2,"cityIndex":8})",
             R"({"messageId":"addVillainToHq","cardName":"Bog Ogre","cityIndex":77,"hqIndex":77})",
             R"({"messageId":"hqToVorrak","hqToVorrak":true,"hqIndex":5})",
             R"({"messageId":"darkPortals","darkPortals":[0,0,0,0,0,0,1,1]})",
             R"({"messageId":"allPiles","alliesDeckCount":[1,2,3,4,5,6,7]})",
             R"({"messageId":"prompt","prompt":-999})",
             R"({"messageId":"teleport","teleport":true,"index":64})",
         }) {
        SCOPED_TRACE(message);
        // Sent over the game link, not handed to the handler, so each message takes the way a real
        // one takes.
        Push(message, standin::Link::Game);
        Settle();
        ExpectSameBoard();
    }
    // Playing on to turn 2 shows that the messages left no hidden state that stops the match.
    PlayUntil([&] { return Match().View().turnNumber == 2; });
    EXPECT_EQ(Match().View().turnNumber, 2);
}

}  // namespace
