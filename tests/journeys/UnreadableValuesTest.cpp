// Values that a message gives but that cannot be read, or that stand for "none": what is on show stays.

#include <QRegularExpression>

#include "board/model/Gameboard.h"
#include "board/piles/ViewPiles.h"
#include "board/seats/GameSummary.h"
#include "campaign/leaderboard/CampaignLeaderboard.h"
#include "campaign/levels/CampaignManager.h"
#include "campaign/raids/UpdateUI_Raids.h"
#include "campaign/rewards/QuestManager.h"
#include "economy/inventory/Inventory.h"
#include "economy/packs/PlayerOpenPack.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/main/UpdateUI.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "lobby/friends/FriendCell.h"
#include "lobby/friends/Friends.h"
#include "lobby/profile/Leaderboard.h"
#include "lobby/profile/UpdateUI_Profile.h"
#include "match/dispatch/MessageHandler.h"
#include "match/player/Player.h"
#include "match/state/GameState.h"
#include "net/account/Profile.h"
#include "prompts/queue/PromptManager.h"

namespace {

// Hands messages with broken, missing or "none" values straight to the client's message handler
// and compares the labels, and in places the stored data, with what should be on show. Most tests
// are tables whose rows run in order within one session, so a row may build on what an earlier one
// left. Their columns hold the message and, where rows differ in what they look at, a function
// that reads the screen after the message was handled. Every test signs in before its first
// message, since the screens and the profile it reads must be there.
class UnreadableValues : public MatchJourney {
protected:
    // The figure may stand in several labels; the first one speaks for them here and for silver
    // below.
    static QString Gold() { return UpdateUI::Reference->goldText.at(0)->Text(); }
    static QString Silver() { return UpdateUI::Reference->silverText.at(0)->Text(); }
    /// The whole profile as the server sends it, with one figure replaced by `value`.
    static QString ProfileWith(const QString& key, const QString& value) {
        // Works on the written text and not on the record, because a record's number could not
        // hold a word or a list. The value is raw JSON, so a word must bring its own quotes.
        QString profile = json::Write(Profile::Reference->profileDataStruct);
        const QString field = QString("\"%1\":").arg(key);
        // The key must be in the profile: for a missing one indexOf gives -1 and the sum would
        // point to an unrelated place. The first match counts if the key occurs more than once.
        const qsizetype at = profile.indexOf(field) + field.size();
        // The old value is taken to run up to the next comma, so it must hold no comma and must
        // not be the last field. With gold and 42, "gold":500,"silver":500 becomes
        // "gold":42,"silver":500.
        const qsizetype end = profile.indexOf(',', at);
        profile.replace(at, end - at, value);
        // Drops the record's opening brace, since the new message supplies one ahead of its id.
        return R"({"messageId":"profileData",)" + profile.mid(1);
    }
};

// Both figures start at 500 and must still be 500 after each row, in the labels as well as in the
// stored profile.
TEST_F(UnreadableValues, AMenuFigureThatCannotBeReadLeavesTheOneOnShow) {
    SignIn();
    ASSERT_EQ(Gold(), "500");
    ASSERT_EQ(Silver(), "500");
    // 18446744073709551616 is 2^64, one more than an unsigned 64-bit number can hold, and 1e400
    // lies beyond the largest double, about 1.8e308. The profile rows are written out while the
    // table is built, so their other fields hold the values from signing in.
    const struct {
        const char* name;
        QString message;
    } rows[] = {
        {"gold past 2^64", R"({"messageId":"goldUpdate","goldUpdate":18446744073709551616})"},
        {"gold past a double", R"({"messageId":"goldUpdate","goldUpdate":1e400})"},
        {"gold as a word", R"({"messageId":"goldUpdate","goldUpdate":"lots"})"},
        {"gold as a record", R"({"messageId":"goldUpdate","goldUpdate":{"amount":3}})"},
        {"silver as a word", R"({"messageId":"silverUpdate","silverUpdate":"lots"})"},
        {"gold in a whole profile", ProfileWith("gold", R"("lots")")},
        {"silver in a whole profile", ProfileWith("silver", "[1]")},
    };
    for (const auto& row : rows) {
        MessageHandler::Reference->ExecuteMessage(row.message);
        Step();
        EXPECT_EQ(Gold(), QString("500")) << row.name;
        EXPECT_EQ(Silver(), QString("500")) << row.name;
        // The label alone would not do: a stored figure that had changed could still come up at
        // the next redraw.
        EXPECT_EQ(Profile::Data().gold, 500) << row.name;
        EXPECT_EQ(Profile::Data().silver, 500) << row.name;
    }
    // Without this, a handler that ignored every profile would pass the rows above. It also shows
    // that ProfileWith makes a message that can be read.
    MessageHandler::Reference->ExecuteMessage(ProfileWith("gold", "42"));
    EXPECT_EQ(Gold(), "42") << "a figure that can be read still shows";
}

// Figures that the server writes as -1 or leaves out when there is none: the menu shows nothing for them.
TEST_F(UnreadableValues, AMenuFigureThatMeansNoneShowsNothing) {
    // The functions below look up their label anew on each call, so they see what the latest
    // message put there, even where a list has rebuilt its rows.
    SignIn();
    const auto campaignRank = [] { return UpdateUI_Profile::Reference->campaignLeaderboardText->Text(); };
    const auto raidRank = [] { return UpdateUI_Profile::Reference->raidLeaderboardText->Text(); };
    const auto progress = [] { return UpdateUI::Reference->campaignProgress.at(0)->Text(); };
    const auto raidPlace = [] { return UpdateUI_Raids::Reference->positionText->Text(); };
    // In the league and raid lists the rank is the first child of a row; the campaign list is
    // searched for its label by name.
    const auto firstRank = [](const Ref<SceneObject>& row) { return row->Child(0).As<Label>()->Text(); };
    // Capturing by value copies firstRank into the function, so the function stands on its own
    // once it is in the table.
    const auto leagueRank = [=] { return firstRank(Leaderboard::Reference->leaderBoardCells.at(0)); };
    const auto campaignListRank = [] {
        return CampaignLeaderboard::Reference->leaderBoardCells.at(0)->Descendant("Text_Rank").As<Label>()->Text();
    };
    const auto raidListRank = [=] { return firstRank(UpdateUI_Raids::Reference->leaderboardParent->Child(0)); };
    const auto questReward = [] {
        return QuestManager::Reference->cells.at(0)->Descendant("rewardAmountText").As<Label>()->Text();
    };
    // Changes a copy of the profile so that it has a single daily quest, and varies nothing but
    // the reward's text. From "40 silver" the label takes the amount and shows x40.
    const auto withQuest = [](const QString& reward) {
        ProfileDataStruct profile = Profile::Reference->profileDataStruct;
        profile.profileData.dailyAchievements = List<Quest>{{1, 3, 1, "Win a match", reward, "inProgress"}};
        return R"({"messageId":"profileData",)" + json::Write(profile).mid(1);
    };
    const auto friendLevel = [] {
        return Friends::Reference->friendCells.at(0)->Find<FriendCell>()->levelText->Text();
    };
    // The place for the level comes right after the match id, so that the whole field can be left
    // out: it is filled with nothing, or with a comma and the field.
    const QString friends = R"({"messageId":"friendsList","friendsList":[{"displayName":"Bob","status":"Online",)"
                            R"("matchId":-1%1}]})";
    // A hidden offer reads as empty text. A label left over from an earlier level on a button that
    // is not on show therefore does not count.
    const auto mastermindOffer = [] {
        const Ref<SceneObject> offer = CampaignManager::Reference->levelInfo->GetObject("Button_GetUnlimitedEnergy");
        return offer->IsActive() ? offer->Descendant("Text_Offer").As<Label>()->Text() : QString();
    };
    const QString level = R"({"messageId":"levelSetup","stage":1,"world":6,"level":1,"mastermind":"%1",)"
                          R"("villains":[],"heroes":[],"allies":[],"reward":"","energyRequired":1})";
    const auto vendorPrice = [] { return UpdateUI_SilverShop::Reference->costPerChestText->Text(); };
    // The place stands for the whole price field, comma included, so a row can leave it out and
    // not just spoil its value.
    const QString vendor = R"({"messageId":"pellamList","items":[]%1})";
    // The rank that varies is Bob's, in the first row. The next text varies that of Ann, the
    // player, whose row is read from a cell of its own.
    const QString league = R"({"messageId":"leaderBoardPlayers","leagueTimer":60,"leaderBoardPlayers":[)"
                           R"({"rank":%1,"name":"Bob","xp":9},{"rank":-1,"name":"Ann","xp":0}]})";
    const QString ownLeague = R"({"messageId":"leaderBoardPlayers","leagueTimer":60,"leaderBoardPlayers":[)"
                              R"({"rank":1,"name":"Bob","xp":9},{"rank":%1,"name":"Ann","xp":0}]})";
    const auto ownLeagueRank = [=] { return firstRank(Leaderboard::Reference->playerLeaderBoardCell); };
    // The player's own tier is shown as a range from the first row's rank to the last one's: 4 for
    // Bob and 9 for Ann give "4 - 9 score". If the second cannot be read, the whole range goes and
    // no half of it stays.
    const auto ownRange = [] { return CampaignLeaderboard::Reference->tierScores->Text(); };
    const QString campaignList = R"({"messageId":"campaignLeaderboard","tier":"gold","stage":1,"refreshTimer":60,)"
                                 R"("leaderBoard":[{"rank":%1,"name":"Bob","xp":9,"maxVp":30}]})";
    const QString ownList = R"({"messageId":"campaignLeaderboard","tier":"self","stage":1,"refreshTimer":60,)"
                            R"("leaderBoard":[{"rank":4,"name":"Bob","maxVp":30},{"rank":%1,"name":"Ann","maxVp":2}]})";
    const QString raidList = R"({"messageId":"raidInfo","raidInfo":{"goalAmount":10,"time":600,"mastermind":"",)"
                             R"("scheme":""},"raidLeaderboard":[{"rank":%1,"name":"Bob","xp":9},)"
                             R"({"rank":-1,"name":"Ann","xp":0}]})";
    const QString ownRaidList = R"({"messageId":"raidInfo","raidInfo":{"goalAmount":10,"time":600,"mastermind":"",)"
                                R"("scheme":""},"raidLeaderboard":[{"rank":1,"name":"Bob","xp":9},)"
                                R"({"rank":%1,"name":"Ann","xp":0}]})";
    // The rank's label can be switched off, which reads as empty here just as an empty text does.
    const auto ownRaidRank = [] {
        const Ref<SceneObject>& row = UpdateUI_Raids::Reference->userLeaderboardPlacement;
        return row->Child(0)->IsActive() ? row->Child(0).As<Label>()->Text() : QString();
    };
    const QString raid = R"({"messageId":"raidStatus","status":"pending","claim":false,"time":60,"reward":"",)"
                         R"("raidScore":3,"raidPosition":%1,"victory":false})";
    // The order of the rows matters. The campaign rank that cannot be read expects the 7 of the
    // row before it, and the last two vendor rows expect the 12 of the first. A league rank, a
    // raid rank or a place in the raid is not kept like that: if it cannot be read it shows
    // nothing, even after a row that showed a number.
    const struct {
        const char* name;
        QString message;
        // Each function has a type of its own, as some capture and others do not; std::function
        // gives the column one type.
        std::function<QString()> shown;
        QString expected;
    } rows[] = {
        {"no campaign rank", ProfileWith("campaignRank", "-1"), campaignRank, ""},
        {"a campaign rank", ProfileWith("campaignRank", "7"), campaignRank, "Rank: 7"},
        {"a campaign rank that cannot be read", ProfileWith("campaignRank", R"("second")"), campaignRank, "Rank: 7"},
        {"no raid rank", ProfileWith("raidRank", "-1"), raidRank, ""},
        {"no campaign progress", ProfileWith("campaignProgress", R"("")"), progress, ""},
        {"some campaign progress", ProfileWith("campaignProgress", R"("3")"), progress, "LEVELS COMPLETED: 3"},
        {"no place in the raid", raid.arg(-1), raidPlace, ""},
        {"a place in the raid", raid.arg(4), raidPlace, "Rank: 4"},
        {"a place in the raid that cannot be read", raid.arg(R"("fourth")"), raidPlace, ""},
        {"a quest without a reward", withQuest(""), questReward, ""},
        {"a quest with one", withQuest("40 silver"), questReward, "x40"},
        {"a friend without a level", friends.arg(""), friendLevel, ""},
        {"a friend with one", friends.arg(R"(,"level":"12")"), friendLevel, "LVL:12"},
        {"a level whose mastermind is not named", level.arg(""), mastermindOffer, ""},
        {"a level whose mastermind is", level.arg("Kalthis"), mastermindOffer, "GET KALTHIS"},
        {"a vendor price", vendor.arg(R"(,"pricePerChest":12)"), vendorPrice, "(cost per chest: 12)"},
        {"a vendor list without a price", vendor.arg(""), vendorPrice, "(cost per chest: 12)"},
        {"a vendor price below nothing", vendor.arg(R"(,"pricePerChest":-1)"), vendorPrice, "(cost per chest: 12)"},
        {"a league row without a rank", league.arg(-1), leagueRank, ""},
        {"a league row with one", league.arg(3), leagueRank, "3."},
        {"a league row whose rank cannot be read", league.arg(R"("second")"), leagueRank, ""},
        {"the league's own row whose rank cannot be read", ownLeague.arg(R"("ninth")"), ownLeagueRank, ""},
        {"the league's own row", ownLeague.arg(9), ownLeagueRank, "9."},
        {"a campaign tier row without a rank", campaignList.arg(-1), campaignListRank, ""},
        {"a campaign tier row whose rank cannot be read", campaignList.arg(R"("first")"), campaignListRank, ""},
        {"a player's own tier reaching no rank", ownList.arg(-1), ownRange, ""},
        {"a player's own tier", ownList.arg(9), ownRange, "4 - 9 score"},
        {"a player's own tier reaching a rank that cannot be read", ownList.arg("[9]"), ownRange, ""},
        {"a raid row without a rank", raidList.arg(-1), raidListRank, ""},
        {"a raid row with one", raidList.arg(5), raidListRank, "5"},
        {"a raid row whose rank cannot be read", raidList.arg(R"("fifth")"), raidListRank, ""},
        {"the raid's own row whose rank cannot be read", ownRaidList.arg(R"("sixth")"), ownRaidRank, ""},
        {"the raid's own row", ownRaidList.arg(6), ownRaidRank, "6"},
    };
    for (const auto& row : rows) {
        MessageHandler::Reference->ExecuteMessage(row.message);
        Step();
        // The label is read only now, after the step, and not when the table was built.
        EXPECT_EQ(row.shown(), row.expected) << row.name;
    }
}

// Covers three messages that carry an energy price, each once with a value of the wrong kind or
// size and once with the price left out or negative.
TEST_F(UnreadableValues, AnEnergyPriceThatCannotBeReadIsNotOffered) {
    SignIn();
    Click("Button_Energy");
    // Both prices must be on show before the first row, because every row expects to find them
    // unchanged.
    ASSERT_TRUE(WaitForText("50g"));
    ASSERT_TRUE(driver.Shows("100g"));
    const struct {
        const char* name;
        QString message;
    } rows[] = {
        {"refill price as a word", R"({"messageId":"refillPrice","refillPrice":"cheap"})"},
        {"slot price past 2^64", R"({"messageId":"energyPrice","energyPrice":18446744073709551616})"},
        {"refill-and-play price as a list",
         R"({"messageId":"specificEnergy","refillPrice":[50],"energyNeeded":2,"gameMode":"raid"})"},
        {"refill price left out", R"({"messageId":"refillPrice"})"},
        {"slot price below nothing", R"({"messageId":"energyPrice","energyPrice":-1})"},
        {"refill-and-play price left out", R"({"messageId":"specificEnergy","energyNeeded":2,"gameMode":"raid"})"},
    };
    for (const auto& row : rows) {
        MessageHandler::Reference->ExecuteMessage(row.message);
        Step();
        // Both are checked after each row, so a bad price may neither replace its own figure nor
        // disturb the other.
        EXPECT_TRUE(driver.Shows("50g")) << row.name;
        EXPECT_TRUE(driver.Shows("100g")) << row.name;
        // An empty window text means that no question was opened, which matters most for the
        // refill-and-play message, as it names a game mode to go on to.
        EXPECT_EQ(WindowText(), "") << row.name << ": no question quotes a price it cannot read";
    }
}

TEST_F(UnreadableValues, AWholeInventoryKeepsThePackCountsThatItCannotRead) {
    // Set before signing in, so that the client gets these counts with its first inventory and has
    // something to keep.
    AccountOf().belongings.packs = {1, 2, 0};
    SignIn();
    Click("Shop");
    Click("Button_ShopPacks");
    ASSERT_TRUE(WaitForText("x2"));
    // The packs come as a record where a list is due. None of its counts can be matched to a
    // place, so all three stay as they were.
    MessageHandler::Reference->ExecuteMessage(R"({"messageId":"inventory","packs":{"bronze":5},"prices":[]})");
    Step();
    EXPECT_TRUE(driver.Shows("x1"));
    EXPECT_TRUE(driver.Shows("x2"));
    EXPECT_EQ(Inventory::Reference->inventoryData.packs, List<int>({1, 2, 0}));

    // A count is by its kind of pack: one that cannot be read keeps its own, and moves no other.
    MessageHandler::Reference->ExecuteMessage(R"({"messageId":"inventory","packs":[4,"many",6],"prices":[]})");
    Step();
    // Counts go by position: 4 and 6 replace the first and third, and the 2 stays in the middle.
    // Skipping the unreadable entry and closing the gap would give the 6 to the second kind of
    // pack.
    EXPECT_EQ(Inventory::Reference->inventoryData.packs, List<int>({4, 2, 6}));
    EXPECT_TRUE(driver.Shows("x4"));
    EXPECT_TRUE(driver.Shows("x2"));
    EXPECT_TRUE(driver.Shows("x6"));
}

// Opens an item of a known kind and then one of none, since it takes an earlier kind on show to
// tell whether the second item clears it.
TEST_F(UnreadableValues, AnItemOfNoKnownKindShowsNoKindAndNothingToSee) {
    SignIn();
    Click("Shop");
    Click("Button_ShopPacks");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "BuyPacks"; }));
    const PlayerOpenPack& pack = *PlayerOpenPack::Reference;
    // Sends the item as the server would after a purchase, then taps the pack four times and
    // waits, so that the item is out before its states are read.
    const auto open = [&](int itemId) {
        MessageHandler::Reference->ExecuteMessage(
            QString(R"({"messageId":"shopItem","itemName":"","itemID":%1,"rarity":"common"})").arg(itemId));
        for (int tap = 0; tap < 4; ++tap) Click("Button_Pack");
        Wait(1);
    };
    open(101);
    // A precondition for the rest: without a kind on show here, the empty state below would prove
    // nothing.
    ASSERT_EQ(pack.typeStates->currentState, "Silver");
    open(1234);
    EXPECT_EQ(pack.packItemStates->currentState, "");
    EXPECT_EQ(pack.typeStates->currentState, "") << "not the last item's kind";
    // With no kind there is no collection page to lead to, so the button is hidden.
    EXPECT_FALSE(pack.viewInCollectionsButton->IsActive());
}

// Plays up to a real next turn and spoils two figures in its text, so that the rest of the message
// fits the match in progress. The HQ label, the summary and the clock must all come through.
TEST_F(UnreadableValues, AMatchFigureThatIsNotGivenOrCannotBeReadLeavesTheOneOnShow) {
    compareWhenQuiet = false;
    SignIn();
    QString turn;
    // Listening starts before the deal, so no turn can be missed. Each new turn overwrites the
    // last, which leaves the latest one in the end.
    MessageHandler::Reference->onMessage.AddListener(MessageHandler::Reference.Get(), [&](const QString& message) {
        if (message.contains(R"("messageId":"nextTurn")")) turn = message;
    });
    Deal();
    EndTurn();
    // The turn has to come back to the player first, as that is when the text of a next turn has
    // surely arrived.
    ASSERT_TRUE(WaitForOwnMove());
    ASSERT_FALSE(turn.isEmpty());
    Gameboard& board = *Gameboard::Reference;
    // The recruit answer names this hero both as the card taken and as the one that refills the
    // HQ, so that the count is the one thing it leaves out.
    const QString hero = board.hqList[0].name;
    /// The turn's message with its figures of the hero deck and of time made unreadable.
    QString unreadableTurn = turn;
    // For instance "hDeckCount":37 becomes "hDeckCount":"many". The time may be written with a
    // fraction or an exponent, so its pattern takes in more than digits.
    unreadableTurn.replace(QRegularExpression(R"("hDeckCount":-?\d+)"), R"("hDeckCount":"many")")
        .replace(QRegularExpression(R"("turnTimer":[-+\d.eE]+)"), R"("turnTimer":{"seconds":1})");
    // Guards against patterns that no longer match: the row would then send an ordinary turn and
    // test nothing.
    ASSERT_NE(unreadableTurn, turn);
    const struct {
        const char* name;
        QString message;
    } rows[] = {
        {"a recruit answer that refills the HQ without a count",
         QString(R"({"messageId":"recruitResponse","recruitResponse":true,"cardName":"%1","index":0,)"
                 R"("hqCard":"%1","recruit":0})")
             .arg(hero)},
        {"a next turn whose hero deck and time cannot be read", unreadableTurn},
    };
    for (const auto& row : rows) {
        // Taken afresh for each row, right before its message, so a row is compared with what the
        // one before it left.
        const QString shown = board.hqCardsLeftTxt.at(0)->Text();
        const QString summary = board.gSummary->heroDeck->Text();
        // Staying the same proves something only if the text was a proper count to begin with, so
        // an odd ending or a minus sign stops the test here.
        ASSERT_TRUE(shown.endsWith(" Cards Left") && !shown.startsWith('-')) << shown.toStdString();
        ASSERT_GT(GameState::Reference->turnTimer, 0);
        MessageHandler::Reference->ExecuteMessage(row.message);
        // A message may set off prompts, and the labels are compared only when none is active any
        // more.
        ASSERT_TRUE(WaitUntil([] { return !PromptManager::Reference->isPromptActive(); }, 30)) << row.name;
        for (const auto& label : board.hqCardsLeftTxt) EXPECT_EQ(label->Text(), shown) << row.name;
        EXPECT_EQ(board.gSummary->heroDeck->Text(), summary) << row.name;
        // The clock moves while the test waits, so it is checked for still having time and not for
        // an exact value.
        EXPECT_GT(GameState::Reference->turnTimer, 0) << row.name << ": the clock runs on";
    }
}

// Each row first sends good figures and then a message in which some cannot be read. Where a
// message mixes both, the readable ones must take effect while the others stay, so a message is
// judged figure by figure and not as a whole.
TEST_F(UnreadableValues, AFigureOfAMatchMessageThatCannotBeReadLeavesTheOneOnShow) {
    compareWhenQuiet = false;
    SignIn();
    Deal();
    const Player& player = *Player::Reference;
    const ViewPiles& piles = *ViewPiles::Reference;
    // In the first row 5 and 2 are on show; the message spoils the recruit and gives 3 for the
    // attack, so 5/3 is expected. An answer of 5/2 would mean that the whole message was dropped.
    const struct {
        const char* name;
        /// Puts figures on show that differ from the defaults.
        QStringList before;
        QString message;
        std::function<QString()> shown;
        QString expected;
    } rows[] = {
        {"points with the recruit as a word",
         {R"({"messageId":"updateAttackRecruit","updateAttackRecruit":true,"recruit":5,"attack":2})"},
         R"({"messageId":"updateAttackRecruit","updateAttackRecruit":true,"recruit":"lots","attack":3})",
         [&] { return player.recruitTxt.at(0)->Text() + '/' + player.attackTxt.at(0)->Text(); },
         "5/3"},
        {"piles with counts as a word, a list and a record",
         {R"({"messageId":"allPiles","deckSize":12,"villagerCount":3,"woundCount":7,"mayorCount":2})"},
         R"({"messageId":"allPiles","deckSize":"many","villagerCount":4,"woundCount":[1],"mayorCount":{}})",
         [&] {
             // Joined in the order deck, villagers, wounds, mayors: 12/3/7/2 before the message
             // and 12/4/7/2 after it, as the villagers' count is the one that can be read.
             return QStringList{piles.playerDeck.at(0)->Text(), piles.villagerCount->Text(), piles.woundCount->Text(),
                                piles.mayorCount->Text()}
                 .join('/');
         },
         "12/4/7/2"},
        {"a first turn whose points, own deck and tactics cannot be read",
         {R"({"messageId":"updateAttackRecruit","updateAttackRecruit":true,"recruit":5,"attack":3})",
          R"({"messageId":"allPiles","deckSize":12})"},
         R"({"messageId":"firstTurn","firstTurn":true,"recruit":"lots","attack":{},"pDeckCounts":["x",9],)"
         R"("tacticsCount":"four","city":["","","","",""]})",
         [&] {
             // The own deck must stay at 12. The readable 9 is the second entry of the deck counts
             // and must not move up into the place of the first.
             return QStringList{player.recruitTxt.at(0)->Text(), player.attackTxt.at(0)->Text(),
                                piles.playerDeck.at(0)->Text()}
                 .join('/');
         },
         "5/3/12"},
        {"a cheat's total as a word",
         {R"({"messageId":"updateAttackRecruit","updateAttackRecruit":true,"recruit":5,"attack":3})"},
         R"({"messageId":"addAttack","addAttack":"more"})",
         [&] { return player.recruitTxt.at(0)->Text() + '/' + player.attackTxt.at(0)->Text(); },
         "5/3"},
        {"a pause whose time is a word",
         {},
         R"({"messageId":"pauseTime","pause":false,"time":"soon"})",
         [] { return GameState::Reference->turnTimer > 0 ? QString("running") : QString("run out"); },
         "running"},
    };
    for (const auto& row : rows) {
        // These go in the order given, right before the row's own message, so a row does not
        // depend on figures left by another. The pause row has none, as the match's clock is
        // already running.
        for (const QString& message : row.before) MessageHandler::Reference->ExecuteMessage(message);
        MessageHandler::Reference->ExecuteMessage(row.message);
        Wait(1);
        EXPECT_EQ(row.shown(), row.expected) << row.name;
    }
}

}  // namespace
