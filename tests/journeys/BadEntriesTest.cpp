// A list from a server with one entry that is not what the list holds: the entry costs only itself.

#include <gmock/gmock.h>
#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "board/model/Gameboard.h"
#include "board/piles/ViewPiles.h"
#include "campaign/leaderboard/CampaignLeaderboard.h"
#include "campaign/rewards/QuestManager.h"
#include "devtools/console/Driver.h"
#include "economy/inventory/Inventory.h"
#include "economy/shop/Shop.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "lobby/chat/Data_Chat.h"
#include "lobby/chat/Data_GlobalChat.h"
#include "lobby/emotes/EmoteController.h"
#include "lobby/friends/FriendCell.h"
#include "lobby/friends/Friends.h"
#include "lobby/news/News.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "lobby/profile/Leaderboard.h"
#include "lobby/score/GameStarManager.h"
#include "lobby/spectate/SpectatorManager.h"
#include "match/player/Player.h"
#include "match/scene/GameScene.h"
#include "match/state/GameState.h"
#include "match/tutorial/TutorialManager.h"
#include "net/account/Profile.h"
#include "prompts/queue/PromptManager.h"
#include "tests/journeys/MatchJourney.h"

using testing::ElementsAre;

namespace {

// Reads the user name of the FriendCell found under each cell and keeps the order of the list, so
// one comparison covers both which entries show and in what order. Each cell must hold a
// FriendCell, since the result of Find is used as it comes.
QStringList NamesIn(const List<Ref<SceneObject>>& cells) {
    QStringList names;
    for (const auto& cell : cells) names << cell->Find<FriendCell>()->userName;
    return names;
}

// The tests share one pattern: sign in, push a message in which one entry has the wrong JSON type,
// then look at what the client shows, keeps, logs or answers. Two outcomes are told apart. Where
// places mean nothing the bad entry is dropped and the list closes up; where a later message or an
// answer names an entry by its index, the place stays and holds nothing. Helpers such as Push,
// Click and Sent, and the records logLines and requests, come from MatchJourney.
class BadEntries : public MatchJourney {};

TEST_F(BadEntries, EachListShowsExactlyItsGoodEntries) {
    // Four wrong kinds for a list of records: nothing, a string, a number, and a list. The last
    // one wraps a record of the same form as a good friend request, so a reader that unwrapped
    // lists would show Eve and fail the name check.
    const QString bads[] = {"null", R"("Mallory")", "7", R"([{"displayName":"Eve"}])"};
    const struct {
        const char* list;
        QString screen;
        // Buttons are clicked in this order to get back to where the next row's screen can be
        // opened. The league is reached by two clicks, so it has two buttons to close.
        QStringList close;
        // The template puts its arguments in the order %1, %3, %2, and the bad entry is the third
        // argument. It therefore lands at index 1 between the two good ones, which is why the log
        // check looks for [1].
        QString message;
        QString good1, good2;
        // A function rather than a value, because the table is built before SignIn and the screens
        // are to be read after each push.
        std::function<void()> check;
    } rows[] = {
        {"friends",
         "Friends",
         {"Button_Back"},
         R"({"messageId":"friendsList","friendsList":[%1,%3,%2]})",
         R"({"displayName":"Bob","status":"Online","matchId":-1})",
         R"({"displayName":"Cleo","status":"Online","matchId":-1})",
         [] { EXPECT_THAT(NamesIn(Friends::Reference->friendCells), ElementsAre("Bob", "Cleo")); }},
        {"friend requests",
         "Friends",
         {"Button_Back"},
         R"({"messageId":"friendRequest","friendsList":[%1,%3,%2]})",
         R"({"displayName":"Dov"})",
         R"({"displayName":"Fern"})",
         [] { EXPECT_THAT(NamesIn(Friends::Reference->requestCells), ElementsAre("Dov", "Fern")); }},
        {"spectated matches",
         "Spectate",
         {"Button_Back"},
         R"({"messageId":"spectatorGames","games":[%1,%3,%2]})",
         R"({"matchId":91,"gameType":"raids","usernames":["Bob"],"spectators":1})",
         R"({"matchId":92,"gameType":"raids","usernames":["Cleo"],"spectators":3})",
         [] {
             // The cells on screen and the data behind them are counted apart, since a bad entry
             // could be left out of one and still sit in the other.
             EXPECT_EQ(SpectatorManager::Reference->activeGameCells.size(), 2);
             EXPECT_EQ(Data_Spectator::Reference->activeGameData.games.size(), 2);
         }},
        {"news",
         "Button_News",
         {"Button_Close"},
         R"({"messageId":"newsFeed","news":[%1,%3,%2]})",
         R"({"title":"Harvest fair"})",
         R"({"title":"Bridge repairs"})",
         [] {
             ASSERT_EQ(News::Reference->newsData.size(), 2);
             EXPECT_EQ(News::Reference->newsData[0].title, "Harvest fair");
             EXPECT_EQ(News::Reference->newsData[1].title, "Bridge repairs");
         }},
        {"chat",
         "Button_Chat",
         {"Button_CloseTab"},
         R"({"messageId":"chatLobby","messages":[%1,%3,%2]})",
         R"({"userName":"Bob","message":"Anyone for the bridge?"})",
         R"({"userName":"Cleo","message":"On my way."})",
         [this] {
             EXPECT_EQ(Data_GlobalChat::Reference->chat.size(), 2);
             EXPECT_TRUE(driver.Shows("Anyone for the bridge?"));
             EXPECT_TRUE(driver.Shows("On my way."));
         }},
        {"league",
         "Button_Profile",
         {"Button_Close", "Button_Back"},
         R"({"messageId":"leaderBoardPlayers","leaderBoardPlayers":[%1,%3,%2]})",
         R"({"rank":1,"name":"Bob","xp":900})",
         R"({"rank":2,"name":"Cleo","xp":70})",
         // The last entry is the player's own place, which has a row of its own.
         [] {
             // Bob, bad, Cleo: Cleo is last and goes to the player's own row, the bad entry is
             // dropped, and Bob alone is left for the listed cells. Hence 1 here and not 2.
             EXPECT_EQ(Leaderboard::Reference->leaderBoardCells.size(), 1);
             EXPECT_TRUE(Leaderboard::Reference->playerLeaderBoardCell->IsActive());
         }},
    };
    SignIn();
    for (const auto& row : rows) {
        Click(row.screen);
        if (row.screen == "Button_Profile") Click("Button_League");
        Wait(0.5f);
        // The screen stays open while all four bad values are pushed, and the good entries are the
        // same each time. The expected counts therefore also show that a new list replaces the old
        // one: if lists were added up, the second push would give four friends.
        for (const QString& bad : bads) {
            SCOPED_TRACE(QString("%1 with %2").arg(row.list, bad).toStdString());
            // Cleared before each push so that the line counted below can only come from this
            // round.
            logLines.clear();
            Push(row.message.arg(row.good1, row.good2, bad));
            row.check();
            // Takes the message id out of the template. Split at the quote marks,
            // {"messageId":"friendsList",... gives {, messageId, a colon and then friendsList as
            // part 3. This needs messageId to be the first key.
            const QString id = row.message.section('"', 3, 3);
            // In a list by place, as the league's is for its last entry, null is an entry with nothing to say.
            const int lines = row.screen == "Button_Profile" && bad == "null" ? 0 : 1;
            EXPECT_EQ(logLines.filter("[1]").filter(id).size(), lines) << "one line names the message and the index";
        }
        // Here the bad entry comes last, in the place of the player's own row. Bob and Cleo are
        // then both listed players, so two cells are expected, and the own row must be hidden
        // instead of still showing Cleo from the push before.
        if (row.screen == "Button_Profile") {
            // An own row that cannot be read is no listed player's.
            Push(QString(R"({"messageId":"leaderBoardPlayers","leaderBoardPlayers":[%1,%2,%3]})")
                     .arg(row.good1, row.good2, bads[1]));
            EXPECT_EQ(Leaderboard::Reference->leaderBoardCells.size(), 2);
            EXPECT_FALSE(Leaderboard::Reference->playerLeaderBoardCell->IsActive());
        }
        for (const QString& button : row.close) Click(button);
        // Gives the closing screen time to go before the next row clicks its own button.
        Wait(0.5f);
    }

    // A line whose text is a record has nothing to show, in a history or on its own.
    const QString recordLine = R"({"userName":"Eve","message":{"text":"Hi"}})";
    Push(QString(R"({"messageId":"chatLobby","messages":[%1,%2]})")
             .arg(recordLine, R"({"userName":"Bob","message":"Anyone for the bridge?"})"));
    // The history had two lines and only Bob's counts. It also replaces the two lines left by the
    // chat row above, otherwise the size would be 3.
    EXPECT_EQ(Data_GlobalChat::Reference->chat.size(), 1);
    // Dropping the first character removes the opening brace of the record, so its keys continue
    // the object that the messageId began. The result is one flat record, the form of a single
    // chat line, and the chat must stay at Bob's one line.
    Push(R"({"messageId":"updateChatLobby",)" + recordLine.mid(1));
    EXPECT_EQ(Data_GlobalChat::Reference->chat.size(), 1);
}

TEST_F(BadEntries, ANewsEntryLeadsOnlyWhereItsOwnNamesSay) {
    SignIn();
    // The first name is the menu and the second a state in it: a state is no menu to open.
    Push(R"({"messageId":"newsFeed","news":[{"title":"Co-op","nav":[{"menu":"Play"},"Friends"]}]})");
    Click("Button_News");
    Click("News0");
    // Opening a menu may take some frames. Checking at once could pass merely because a wrong jump
    // had not happened yet.
    Wait(0.5f);
    EXPECT_EQ(CurrentMenu(), "Main");
    EXPECT_EQ(CurrentModal(), "");
}

TEST_F(BadEntries, EachListOffScreenKeepsExactlyItsGoodEntries) {
    // The same four kinds as for the lists on screen, but the record inside the list is empty, as
    // these lists hold records of quite different forms.
    const QString bads[] = {"null", R"("Mallory")", "7", "[{}]"};
    const struct {
        const char* list;
        QString message;
        QString good1, good2;
        // Reads the size of what the client holds, since no screen is opened for these lists. The
        // shop's chests are optional data: value_or turns a missing list into an empty one, so a
        // message refused as a whole gives a count of 0 and a plain failure.
        std::function<int()> count;
    } rows[] = {
        {"campaign leaderboard", R"({"messageId":"campaignLeaderboard","tier":"legend","leaderBoard":[%1,%3,%2]})",
         R"({"rank":1,"name":"Bob","maxVp":40})", R"({"rank":2,"name":"Cleo","maxVp":30})",
         [] { return CampaignLeaderboard::Reference->leaderBoardCells.size(); }},
        {"shop deals", R"({"messageId":"shop","deal":[%1,%3,%2],"chestGlobals":[]})", R"({"cost":10})",
         R"({"cost":20})", [] { return Shop::Reference->shopData.deal.size(); }},
        {"shop chests", R"({"messageId":"shop","deal":[],"chestContents":[%1,%3,%2],"chestGlobals":[]})",
         R"({"id":1,"bundleName":"Common","items":[]})", R"({"id":2,"bundleName":"Rare","items":[]})",
         [] { return Shop::Reference->shopData.chestContents.value_or(List<chestContent>()).size(); }},
        {"vendor's items", R"({"messageId":"pellamList","items":[%1,%3,%2],"pricePerChest":50})",
         R"({"itemName":"Lantern","itemID":10001,"rarity":"3"})",
         R"({"itemName":"Compass","itemID":10002,"rarity":"2"})",
         [] { return UpdateUI_SilverShop::Reference->possibleChestsData.items.size(); }},
        {"inventory", R"({"messageId":"playerInventory","playerInventory":[%1,%3,%2]})", R"({"id":10001})",
         R"({"id":10002})", [] { return Inventory::Reference->inventoryData.playerInventory.size(); }},
    };
    SignIn();
    for (const auto& row : rows) {
        for (const QString& bad : bads) {
            SCOPED_TRACE(QString("%1 with %2").arg(row.list, bad).toStdString());
            logLines.clear();
            Push(row.message.arg(row.good1, row.good2, bad));
            // The two good entries stand on both sides of the bad one, so 2 shows that reading
            // went on after it. A reader that stopped at the bad entry would keep 1, and one that
            // refused the whole list would not take in this round's entries.
            EXPECT_EQ(row.count(), 2);
            const QString id = row.message.section('"', 3, 3);
            EXPECT_EQ(logLines.filter("[1]").filter(id).size(), 1) << "one line names the message and the index";
        }
    }

    // The seats of a lobby are by place, and a name goes with the avatar of its seat.
    Push(R"({"messageId":"privateMatchUpdate","privateMatchUpdate":)"
         R"({"players":["Bob",{"name":"Eve"},"Cleo"],"avatars":["10001","10002","10003"]}})");
    // Each seat is written as its state and name in one string, so that a seat shown as taken
    // without a name, or as open with an old name, fails the comparison.
    QStringList seats;
    for (const Ref<States>& cell : UpdateUI_InviteFriends::Reference->playersInMatchCells)
        seats << cell->currentState + ':' + cell->GetObject("TMP_name").As<Label>()->Text();
    // Only the first three seats are compared, as the message names three players. Cleo must stay
    // third: if the record at index 1 were dropped and the list closed up, she would move to the
    // second seat and to the avatar 10002.
    EXPECT_THAT(seats.mid(0, 3), ElementsAre("Player:Bob", "Open:", "Player:Cleo"));
}

TEST_F(BadEntries, EachPileOfTheMatchShowsExactlyItsGoodCards) {
    compareWhenQuiet = false;
    SignIn();
    Deal();
    // Taken after Deal, because the table below binds references to the lists and count labels of
    // this object. They are bound once and read again after each push, so they show the current
    // state and not a copy.
    const ViewPiles& piles = *ViewPiles::Reference;
    const auto shown = [](const List<Ref<SceneObject>>& cells) {
        QStringList names;
        // The card's name is read from the first child of its cell. A place without a cell gives
        // an empty string, so kept places can be seen in the comparison.
        for (const auto& cell : cells) names << (cell ? cell->Child(0)->Name() : "");
        return names;
    };
    // An answer or a later message names a card of the discard or the victory pile by its place, which the bad entry
    // keeps, empty.
    const struct {
        const char* pile;
        const List<Ref<SceneObject>>& cells;
        const Label& count;
        QStringList cards;
    } rows[] = {{"discardPile", piles.discardCards, *piles.discardCount, {"Parlan", "", "Stockel"}},
                {"victoryPile", piles.victoryCards, *piles.victoryCount, {"Parlan", "", "Stockel"}},
                {"koPile", piles.koCards, *piles.koCount, {"Parlan", "Stockel"}},
                {"escapePile", piles.escapeCards, *piles.escapeCount, {"Parlan", "Stockel"}}};
    for (const auto& row : rows) {
        // A record, a list or a number is no card's name.
        for (const char* bad : {"null", "5", R"({"cardName":"Parlan"})", R"(["Parlan"])"}) {
            SCOPED_TRACE(QString("%1 with %2").arg(row.pile, bad).toStdString());
            // The id of the message is also the key of its list, so %1 is filled in twice. For the
            // KO pile and null this gives
            // {"messageId":"koPile","koPile":["Parlan",null,"Stockel"]}.
            Push(QString(R"({"messageId":"%1","%1":["Parlan",%2,"Stockel"]})").arg(row.pile, bad), standin::Link::Game);
            EXPECT_EQ(shown(row.cells), row.cards);
            // The label says 2 for all four piles, though the discard and victory lists have three
            // places: an empty place is kept but not counted.
            EXPECT_EQ(row.count.Text(), QString("2")) << "the count is of the cards shown";
        }
    }
    // The same pile can also arrive under its key in allPiles, so that message gets its own check,
    // here with two bad entries side by side.
    Push(R"({"messageId":"allPiles","koPile":["Roll Call",null,5,"Peak Stalker"]})", standin::Link::Game);
    EXPECT_EQ(shown(piles.koCards), QStringList({"Roll Call", "Peak Stalker"}));
    EXPECT_EQ(piles.koCount->Text(), QString("2"));

    // A knock-out from the discard pile names the card after the bad one by its place.
    Push(R"({"messageId":"discardPile","discardPile":["Parlan",5,"Stockel","Parlan"]})", standin::Link::Game);
    // The list is Parlan, empty, Stockel, Parlan, and index 2 is Stockel only while the empty
    // place counts. Without it index 2 would be the second Parlan, and Stockel would be left in
    // the pile.
    Push(R"({"messageId":"koCard","koCard":true,"koFrom":"discard","cardName":"Stockel","cardIndex":2})",
         standin::Link::Game);
    EXPECT_EQ(shown(piles.discardCards), QStringList({"Parlan", "", "Parlan"}));
    Push(R"({"messageId":"destroyCard","destroyCard":true,"location":"discard","cardIndex":1})", standin::Link::Game);
    EXPECT_EQ(shown(piles.discardCards), QStringList({"Parlan", "Parlan"})) << "the bad entry's place can go too";

    // The match chat, where a line whose text is a record has nothing to show either.
    const int before = Data_Chat::Reference->chat.size();
    Push(R"({"messageId":"updateChat","chat":[{"userName":"Bob","message":"Left flank"},null,"Mallory",)"
         R"({"userName":"Eve","message":{"text":"Hi"}},{"userName":"Cleo","message":"Holding"}]})",
         standin::Link::Game);
    ASSERT_EQ(Data_Chat::Reference->chat.size(), before + 2);
    EXPECT_EQ(Data_Chat::Reference->chat.back().message, "Holding");
}

TEST_F(BadEntries, AListByPlaceKeepsTheOthersOnTheirPlaces) {
    compareWhenQuiet = false;
    SignIn();
    Deal(2);
    Gameboard& board = *Gameboard::Reference;
    // Names in order of place, where an empty string stands for a space without a readable card.
    // That is why the first HQ is checked for empty names: one there at the start would look just
    // like the result of a bad entry.
    const auto namesOf = [](const List<Card>& cards) {
        QStringList names;
        for (const Card& card : cards) names << card.name;
        return names;
    };
    const QStringList heroes = namesOf(board.hqList);
    ASSERT_EQ(heroes.size(), 5);
    ASSERT_FALSE(heroes.contains(""));
    // Points are read from the label on the board, so the checks cover what the player sees.
    const auto points = [&](int seat) { return board.usernames[seat]->Descendant("vpText").As<Label>()->Text(); };
    // Sends one message and waits until the prompt queue has run dry, since the board may change
    // only when the message has its turn. An ASSERT that fails in here leaves just this lambda,
    // and the test goes on to its own checks.
    const auto run = [&](const QString& message) {
        logLines.clear();
        Push(message, standin::Link::Game);
        ASSERT_TRUE(WaitUntil([] { return !PromptManager::Reference->isPromptActive(); }, 30)) << message.toStdString();
    };
    // A number stands for its text, as servers send both; a record or a list is no card name, and a word no figure.
    for (const char* bad : {R"({"cardName":"Parlan"})", R"(["Parlan"])"}) {
        SCOPED_TRACE(bad);
        run(QString(R"({"messageId":"updateCity","city":["",%1,"%2","",""],"bystanders":[0,0,0,0,0]})")
                .arg(bad, heroes[3]));
        // The hero was sent at index 2 and must be found there. If the bad entry were taken out,
        // it would move to space 1.
        EXPECT_THAT(namesOf(board.cityList), ElementsAre("", "", heroes[3], "", ""));
        EXPECT_FALSE(board.cityList[1].obj) << "nothing shows for the bad entry";
        // Read once when it comes and once when its turn in the queue comes.
        EXPECT_FALSE(logLines.filter("city[1]").filter("updateCity").isEmpty());

        run(QString(R"({"messageId":"setHq","hq":["%1",%2,"%3","%4","%5"],"newIndex":-1,"hDeckCount":40})")
                .arg(heroes[0], bad, heroes[2], heroes[3], heroes[4]));
        EXPECT_THAT(namesOf(board.hqList), ElementsAre(heroes[0], "", heroes[2], heroes[3], heroes[4]));
        EXPECT_FALSE(board.hqList[1].obj);
        EXPECT_EQ(logLines.filter("hq[1]").filter("setHq").size(), 1);

        // A refill names each card's space in a list of the same order.
        run(QString(R"({"messageId":"updateHq","updateHq":true,"hqCard":["%1",%2,"%3"],"index":[0,1,2],)"
                    R"("hDeckCount":40})")
                .arg(heroes[4], bad, heroes[3]));
        // The refill covers spaces 0 to 2 only, so spaces 3 and 4 keep what setHq put there. That
        // is why heroes 3 and 4 each appear twice in the expected row.
        EXPECT_THAT(namesOf(board.hqList), ElementsAre(heroes[4], "", heroes[3], heroes[3], heroes[4]));
    }
    // Now the names are good and one index is bad. Space 1 is still empty from the last refill, so
    // heroes[1] would be seen if the word were read as 1, and heroes[0] would be replaced if it
    // were read as 0.
    run(QString(R"({"messageId":"updateHq","updateHq":true,"hqCard":["%1","%2","%3"],"index":[0,"one",2],)"
                R"("hDeckCount":40})")
            .arg(heroes[0], heroes[1], heroes[2]));
    EXPECT_THAT(namesOf(board.hqList), ElementsAre(heroes[0], "", heroes[2], heroes[3], heroes[4]))
        << "a card whose space cannot be read goes nowhere";
    // Points go by seat in every message that carries them.
    int given = 17;
    for (const QString message : {R"({"messageId":"updateVictoryPoints","victoryPoints":[%1,%2]})",
                                  R"({"messageId":"addToVictory","amountAdded":0,"victory":[%1,%2],"cardNames":[]})",
                                  R"({"messageId":"attackResponse","attackResponse":true,"attackType":"add",)"
                                  R"("attack":0,"victory":[%1,%2]})"}) {
        for (const char* bad : {R"("lots")", R"({"vp":3})", "[3]"}) {
            SCOPED_TRACE(QString("%1 with %2").arg(message, bad).toStdString());
            // Read before the push, because the first seat must end with exactly what it had, not
            // with 0.
            const QString own = points(0);
            run(message.arg(bad).arg(++given));
            EXPECT_EQ(points(0), own) << "the seat whose figure cannot be read keeps its own";
            EXPECT_EQ(points(1), QString::number(given));
            EXPECT_FALSE(logLines.filter("[0]").filter(message.section('"', 3, 3)).isEmpty());
        }
    }
}

TEST_F(BadEntries, ACombinedPlayMarksOnlyThePlayedCardsThatItNames) {
    compareWhenQuiet = false;
    SignIn();
    Deal();
    const Gameboard& board = *Gameboard::Reference;
    PlayUntil([&] { return board.played.size() >= 2; });
    // The checks below index places 0 and 1, so the test must stop here if fewer than two cards
    // were played.
    ASSERT_GE(board.played.size(), 2);
    const auto sparks = [&](int place) { return bool(board.played[place].obj->Descendant("ComboParticles")); };
    // An entry that is no place names no card: 0 would be the first played card.
    for (const char* bad : {"null", R"("first")", "[0]", R"({"index":0})"}) {
        SCOPED_TRACE(bad);
        logLines.clear();
        Push(QString(R"({"messageId":"prompt","prompt":-30,"cardIndicies":[%1,1]})").arg(bad), standin::Link::Game);
        // Waits for the mark on the good card first. Only then does the missing mark on place 0
        // mean something, as the step has visibly run.
        ASSERT_TRUE(WaitUntil([&] { return sparks(1); }));
        EXPECT_FALSE(sparks(0));
        EXPECT_TRUE(board.played[1].obj->Descendant("ComboGraphic")) << "the last card named takes the graphic";
        if (QString(bad) != "null") EXPECT_EQ(logLines.filter("cardIndicies[0]").size(), 1);
        // The marks must be gone before the next round, or the old particles on place 1 would
        // satisfy its first wait.
        ASSERT_TRUE(WaitUntil([&] { return !sparks(1) && !PromptManager::Reference->isPromptActive(); }));
    }
    // A played card whose name could not be read keeps its place with nothing to mark, and the step still marks the
    // card named after it.
    Push(R"({"messageId":"cloneCard","cardName":["Parlan"]})", standin::Link::Game);
    const int empty = board.played.size() - 1;
    ASSERT_FALSE(board.played[empty].obj);
    // The empty place comes last in this list. The graphic, which above went to the last card
    // named, is therefore expected on place 1, the last one that has an object to carry it.
    Push(QString(R"({"messageId":"prompt","prompt":-30,"cardIndicies":[1,%1]})").arg(empty), standin::Link::Game);
    ASSERT_TRUE(WaitUntil([&] { return sparks(1); }));
    EXPECT_TRUE(board.played[1].obj->Descendant("ComboGraphic"));
}

TEST_F(BadEntries, AnOfferedCardKeepsThePlaceTheServerGaveIt) {
    compareWhenQuiet = false;
    SignIn();
    Deal(2);
    // A reference to the live list, so each wait and check below sees the cards of the prompt then
    // showing.
    const List<Card>& offered = PromptManager::Reference->promptCardList;
    // cardNames and playerIndicies run side by side: entry 2 of one, Parlan, belongs to entry 2 of
    // the other, seat 1. If the bad name at index 1 were dropped, Parlan would pair with entry 1
    // and the answer would name seat 0.
    const QString question = R"({"messageId":"prompt","timer":30,"iterations":1,"prompt":%1,)"
                             R"("cardNames":["Stockel",%2,"Parlan"],"playerIndicies":[0,0,1]})";
    // The card after the bad one is answered by its own place: its owner's seat, or its place among the ticked.
    const struct {
        int prompt;
        QStringList buttons;
        QString answer;
    } rows[] = {{51, {"Button_Offer"}, R"("playerIndex":1)"}, {55, {"Done"}, R"("cardArray":["2"])"}};
    for (const auto& row : rows) {
        for (const char* bad : {"null", R"({"cardName":"Wound"})", R"(["Wound"])"}) {
            SCOPED_TRACE(QString("%1 with %2").arg(row.prompt).arg(bad).toStdString());
            // Sent looks through the requests made so far, so those of the last round must go or
            // more than one answer would be found.
            requests.clear();
            Push(question.arg(row.prompt).arg(bad), standin::Link::Game);
            ASSERT_TRUE(WaitUntil([&] { return offered.size() == 3; }));
            Wait(0.5f);
            EXPECT_TRUE(offered[0].obj && offered[2].obj) << "the good cards show";
            EXPECT_FALSE(offered[1].obj) << "nothing shows for the bad one";

            driver.Click(PointOn(offered[2].obj));
            Wait(0.4f);
            for (const QString& button : row.buttons) Click(button);
            const QStringList answers = Sent(QString(R"("promptResponse":%1)").arg(row.prompt));
            ASSERT_EQ(answers.size(), 1);
            EXPECT_TRUE(answers[0].contains(row.answer)) << answers[0].toStdString();
            Push(R"({"messageId":"endPrompt","endPrompt":true})", standin::Link::Game);
            ASSERT_TRUE(WaitUntil([] { return !PromptManager::Reference->isPromptActive(); }, 30));
        }
    }
}

TEST_F(BadEntries, AQuestKeepsThePlaceThatItsClaimNames) {
    SignIn();
    ProfileDataStruct profile = Profile::Reference->profileDataStruct;
    // The middle quest carries the text @bad@ so that its record can be found again after the
    // profile is written as JSON. The completed one stands after it, at index 2, and would be
    // claimed as index 1 if the bad entry lost its place.
    profile.profileData.dailyAchievements = Quests{{1, 3, 1, "Win a match", "", "inProgress"},
                                                   {2, 1, 0, "@bad@", "", "inProgress"},
                                                   {3, 2, 2, "Ring the harbour bell", "", "completed"}};
    profile.profileData.lifeTimeAchievements = Quests{};
    // Cuts the opening brace from the written profile and puts the messageId in front, which makes
    // both one flat record.
    const QString message = R"({"messageId":"profileData",)" + json::Write(profile).mid(1);
    // Matches the whole record round the marker. As neither side may cross a brace, the match
    // cannot reach into the quests before and after it.
    const QRegularExpression middle(R"(\{[^{}]*"@bad@"[^{}]*\})");
    for (const QString& bad : {"null", R"("Mallory")", "7", "[{}]"}) {
        SCOPED_TRACE(bad.toStdString());
        requests.clear();
        // QString::replace changes the string that it is called on, so it works on a copy and the
        // marker is still in place for the next bad value.
        Push(QString(message).replace(middle, bad));
        Click("Button_Quests");
        ASSERT_TRUE(WaitForText("Ring the harbour bell"));
        EXPECT_EQ(QuestManager::Reference->cells.size(), 2 + 1) << "the good quests and the lifetime header";
        Click("claimButton");
        const QStringList claims = Sent(R"("status":"claimReward")");
        ASSERT_EQ(claims.size(), 1);
        EXPECT_TRUE(claims[0].contains(R"("index":2)")) << claims[0].toStdString();
        // The stand-in knows no such quest, and says so.
        ASSERT_TRUE(WaitForText("That quest is not done yet."));
        Click("Button_OK");
        Click("Button_CloseTab");
        Wait(0.5f);
    }
}

TEST_F(BadEntries, ATutorialsMarkStaysOnItsOwnTutorial) {
    SignIn();
    ProfileDataStruct profile = Profile::Reference->profileDataStruct;
    profile.profileData.hasPlayedTutorial = {"1", "@bad@", "1"};
    const QString message = R"({"messageId":"profileData",)" + json::Write(profile).mid(1);
    // The quotes are part of what is replaced. The entry thus becomes a real record instead of a
    // string that has braces in it.
    Push(QString(message).replace(R"("@bad@")", R"({"played":true})"));
    Click("Button_Tutorials");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "Tutorial"; }));
    const auto& checks = TutorialManager::Reference->checks;
    EXPECT_TRUE(checks[0]->IsLive());
    EXPECT_FALSE(checks[1]->IsLive()) << "a mark that cannot be read shows nothing";
    EXPECT_TRUE(checks[2]->IsLive());
}

}  // namespace

TEST_F(BadEntries, AHandOrPlayedCardKeepsThePlaceThatPlaysDiscardsAndAnswersName) {
    compareWhenQuiet = false;
    // Set before SignIn and Deal, so that it is there when the match is made. A starting deck of
    // twenty equal cards leaves nothing to chance in what is drawn from it.
    rig = [](standin::MatchSetup& setup) {
        setup.rig.stacked = true;
        setup.customDecks.startingDeck = QStringList(20, "Stockel");
    };
    SignIn();
    Deal();
    const List<Card>& hand = Gameboard::Reference->hand;
    const List<Card>& played = Gameboard::Reference->played;
    // Quiet means that no cards are being drawn and no prompt is open. Before that the hand may
    // still be changing.
    const auto quiet = [] { return !Player::Reference->drawingHand && !PromptManager::Reference->isPromptActive(); };
    // Asks a prompt, clicks the card, confirms, collects the answers and then ends the prompt, so
    // the next step starts from a quiet table. Callers clear requests first, since it returns each
    // promptResponse sent so far. It uses EXPECT because ASSERT returns without a value and cannot
    // stand in a function that gives a result.
    const auto pick = [&](int prompt, const Ref<SceneObject>& card) {
        Push(QString(R"({"messageId":"prompt","timer":30,"iterations":1,"prompt":%1})").arg(prompt),
             standin::Link::Game);
        EXPECT_TRUE(WaitUntil([&] { return PromptManager::Reference->IsCurrentPrompt(prompt); }));
        Wait(0.5f);
        driver.Click(PointOn(card));
        Click("CONFIRM");
        const QStringList answers = Sent("promptResponse");
        Push(R"({"messageId":"endPrompt","endPrompt":true})", standin::Link::Game);
        EXPECT_TRUE(WaitUntil(quiet, 30));
        return answers;
    };

    // Nothing, a number and a list: none is a card's name, and each keeps its place without showing anything there.
    Push(R"({"messageId":"newHand","newHand":true,"recruit":0,"attack":0,)"
         R"("handData":["Stockel",null,"Parlan",5,"Stockel",["Parlan"],"Parlan"]})",
         standin::Link::Game);
    ASSERT_TRUE(WaitUntil([&] { return hand.size() == 7 && quiet(); }, 30));
    for (const int place : {1, 3, 5}) EXPECT_FALSE(hand[place].obj) << "a card shows at " << place;
    for (const int place : {0, 2, 4, 6}) EXPECT_TRUE(hand[place].obj) << "no card shows at " << place;
    EXPECT_FALSE(Player::Reference->isHandEmpty());
    Shot("HandWithUnreadCards");

    // Index 6 counts the three unreadable places; only four cards show. Afterwards the hand is
    // Stockel, empty, Parlan, empty, Stockel, empty.
    Push(R"({"messageId":"discardCard","location":"hand","cardIndex":6})", standin::Link::Game);
    ASSERT_EQ(hand.size(), 6);
    EXPECT_EQ(hand[4].name, "Stockel") << "the discard took the card that it named";

    // The hand strip holds the cards, and the answer names the one picked from it by its place in the hand.
    requests.clear();
    // Parlan is the second card in the strip but stands at place 2 of the hand. An answer that
    // counted only the cards shown would say 1.
    QStringList answers = pick(12, hand[2].obj);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers[0].contains(R"("cardIndex":2,"location":"hand")")) << answers[0].toStdString();

    // A discard while the strip shows takes the cell of the card that it names, and the others keep theirs.
    requests.clear();
    Push(R"({"messageId":"prompt","timer":30,"iterations":1,"prompt":29})", standin::Link::Game);
    ASSERT_TRUE(WaitUntil([] { return PromptManager::Reference->IsCurrentPrompt(29); }));
    Wait(0.5f);
    // Holds the object itself, because the discard below shifts the list and the same card is then
    // found at index 3.
    const Ref<SceneObject> kept = hand[4].obj;
    Push(R"({"messageId":"discardCard","location":"hand","cardIndex":2})", standin::Link::Game);
    ASSERT_EQ(hand.size(), 5);
    ASSERT_TRUE(kept && kept->IsActive());
    EXPECT_TRUE(kept->Parent() && kept->Parent()->Name().startsWith("Cell")) << "it left its cell";
    driver.Click(PointOn(kept));
    Click("CONFIRM");
    answers = Sent("promptResponse");
    ASSERT_EQ(answers.size(), 1);
    // Taking out place 2 leaves Stockel, empty, empty, Stockel, empty, so the kept card has moved
    // from 4 to 3. The answer must use the place as it is now, not as it was when the strip
    // opened.
    EXPECT_TRUE(answers[0].contains(R"("cardIndex":3,"location":"hand")")) << answers[0].toStdString();
    Push(R"({"messageId":"endPrompt","endPrompt":true})", standin::Link::Game);
    ASSERT_TRUE(WaitUntil(quiet, 30));

    requests.clear();
    // Kept so that the card can be known again in the played row, once it has left the hand.
    const Ref<SceneObject> playedCard = hand[3].obj;
    driver.DoubleClick(PointOn(playedCard));
    ASSERT_TRUE(WaitUntil([&] { return !Sent("playCard").isEmpty(); }));
    EXPECT_TRUE(Sent("playCard")[0].contains(R"("cardIndex":3,)")) << Sent("playCard")[0].toStdString();
    ASSERT_TRUE(WaitUntil([&] { return played.size() == 1 && played[0].obj == playedCard; }));

    // A card added to the played row whose name cannot be read keeps its place there.
    for (const char* bad : {R"({"cardName":"Parlan"})", R"(["Parlan"])"}) {
        Push(QString(R"({"messageId":"cloneCard","cardName":%1})").arg(bad), standin::Link::Game);
    }
    Push(R"({"messageId":"cloneCard","cardName":"Parlan"})", standin::Link::Game);
    // One card played, two clones that cannot be read, and one good clone. The good one is thus at
    // place 3, the index that its answer and the destroyCard message both use.
    ASSERT_EQ(played.size(), 4);
    EXPECT_FALSE(played[1].obj || played[2].obj) << "nothing shows for a card that cannot be read";
    requests.clear();
    answers = pick(42, played[3].obj);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers[0].contains(R"("cardIndex":3})")) << answers[0].toStdString();
    Push(R"({"messageId":"destroyCard","destroyCard":true,"location":"played","cardIndex":3})", standin::Link::Game);
    ASSERT_EQ(played.size(), 3);
    EXPECT_EQ(played[0].obj, playedCard) << "the card that the server named went";

    // Playing the whole hand, the server plays the card that could not be read too, and may name it.
    ASSERT_EQ(hand.size(), 4);
    Push(R"({"messageId":"playAll","playAll":true})", standin::Link::Game);
    // The hand is now Stockel and three empty places, and index 1 is one of the empty ones. The
    // message brings a name of its own, so the place leaves the hand and a readable card joins the
    // played row as its fourth entry.
    Push(R"({"messageId":"playCard","playCard":true,"myCard":true,"cardIndex":1,"cardName":"Parlan"})",
         standin::Link::Game);
    Push(R"({"messageId":"playAll","playAll":false,"cantPlayAll":true})", standin::Link::Game);
    ASSERT_EQ(hand.size(), 3) << "the place went";
    EXPECT_TRUE(hand[0].obj);
    ASSERT_EQ(played.size(), 4);
    EXPECT_EQ(played[3].name, QString("Parlan"));
    EXPECT_TRUE(played[3].obj) << "the played row shows the card that the server named";
}

TEST_F(BadEntries, AStartRecordKeepsEachPlaceOfItsListsThatGoByPlace) {
    compareWhenQuiet = false;
    SignIn();
    Deal();
    // The same match once more, from its own start record with a bad entry in each list whose places count.
    namespace js = boost::json;
    // The record that started the running match is parsed and changed key by key, so what the test
    // does not touch stays as the server sent it.
    js::object record = js::parse(GameScene::Reference->gameStartMessage.toStdString()).as_object();
    record["emotes"] = js::array{60001, "smile", 60003};
    record["starVPs"] = js::array{"low", 60, 90};
    // Only a campaign shows the stars.
    record["campaign"] = true;
    record["played"] = js::array{"Stockel", js::object{{"cardName", "Parlan"}}, "Parlan"};
    // The bad entry is first, so the good pile must show at index 1 with the first one hidden. In
    // a closed-up list Stockel would show as pile 0.
    record["allies"] = js::array{5, js::object{{"name", "Stockel"}, {"count", 3}}};
    // Villager k of a place is named by entry k of its names.
    record["masterBystanders"] = 3;
    record["villagerTypesMM"] = js::array{"Herbalist", 5, "Stargazer"};
    Push(QString::fromStdString(js::serialize(record)), standin::Link::Game);
    Push(R"({"messageId":"foundGame","foundGame":true})", standin::Link::Game);
    // The reference is tested before it is used, as the board may be gone while the match is set
    // up anew. Three played entries, the empty one included, are the sign that the changed record
    // has been taken in.
    ASSERT_TRUE(WaitUntil([] { return Gameboard::Reference && Gameboard::Reference->played.size() == 3; }, 30));
    Wait(2);

    const List<Card>& played = Gameboard::Reference->played;
    EXPECT_TRUE(played[0].obj && !played[1].obj && played[2].obj) << "nothing shows for the card that cannot be read";

    const auto& stars = GameStarManager::Reference->stars;
    EXPECT_FALSE(stars[0]->IsActive()) << "a star whose threshold cannot be read shows nowhere";
    EXPECT_TRUE(stars[1]->IsActive() && stars[2]->IsActive());
    EXPECT_EQ(GameStarManager::Reference->vpText[1]->Text(), QString("60"));

    const auto& piles = Gameboard::Reference->allyPileUIObjects;
    EXPECT_FALSE(piles[0]->IsActive());
    ASSERT_TRUE(piles[1]->IsActive());
    // Here the unreadable count is for pile 0 and the 2 is for pile 1. Reading the list without
    // its bad entry would leave pile 1 with no count.
    Push(R"({"messageId":"allPiles","alliesDeckCount":["many",2]})", standin::Link::Game);
    EXPECT_EQ(piles[1]->FindBelow<Label>()->Text(), QString("2")) << "each count goes to its own pile";

    const List<Ref<SceneObject>>& emotes = EmoteController::Reference->myEmotes;
    ASSERT_EQ(emotes.size(), 3);
    EXPECT_FALSE(emotes[1]) << "an emote that cannot be read has no button";
    Click("Seat 0");
    requests.clear();
    // Clicked through its object, since the point is which index the third button sends: 2 by
    // place, but 1 if the unreadable emote had been dropped from the list.
    driver.Click(Driver::CentreOf(emotes[2]));
    ASSERT_EQ(Sent("sendEmote").size(), 1);
    EXPECT_TRUE(Sent("sendEmote")[0].contains(R"("index":2)")) << "the third button names the third emote";

    // Rebuilt from the record, villager k of a place takes entry k of its names.
    Push(QString::fromStdString(js::serialize(record)), standin::Link::Game);
    // The same record is followed by resumeGame this time instead of foundGame, so the board is
    // built the way it is for a match already under way.
    Push(R"({"messageId":"resumeGame","resumeGame":true})", standin::Link::Game);
    ASSERT_TRUE(WaitUntil([] { return GameState::Reference && GameState::Reference->gameStart; }, 30));
    Wait(1);
    QStringList villagers;
    for (const Card& villager : Gameboard::Reference->mBystanderList) villagers << villager.name;
    // The middle villager falls back to the plain name Villager, and Stargazer stays third. All
    // three are there, as masterBystanders says 3 whatever the names are.
    EXPECT_EQ(villagers, QStringList({"Herbalist", "Villager", "Stargazer"})) << "a name that cannot be read is plain";
}
