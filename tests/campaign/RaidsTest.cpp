// A raid fought from the play menu, and its reward chosen from three chests once it is over.

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "campaign/CampaignJourney.h"
#include "campaign/raids/RaidManager.h"
#include "campaign/raids/UpdateUI_Raids.h"
#include "engine/core/Screen.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"
#include "standin/progress/Raids.h"
#include "support/TextsInSight.h"

namespace {

class RaidsTest : public CampaignJourney {
protected:
    standin::Raids& Raid() { return server->Get<standin::Raids>(); }
    static QString ChestLook(int chest) { return UpdateUI_Raids::Reference->rewardChestStates[chest]->currentState; }
};

TEST_F(RaidsTest, ARaidIsFoughtForEnergyAndPaysAChestOfThreeWhenItEnds) {
    // The rig shortens the match that the server sets up, so it has to be in place before the raid
    // is played.
    rig = [](standin::MatchSetup& setup) { MakeShort(setup); };
    SignIn();
    // Both numbers are taken before anything is spent or won; the checks below compare with them,
    // so they hold for whatever account the journey starts with.
    const int energy = AccountOf().profile.energy_available;
    const int items = AccountOf().belongings.items.size();
    OpenMode("Mode_Raids");
    ASSERT_TRUE(WaitForMenu("Raids"));
    ASSERT_TRUE(WaitForText("5000 / 5000"));
    EXPECT_TRUE(driver.Shows("ENERGY COST: 3"));
    Wait(0.5f);
    Look("raids");
    Click("Button_RaidRules");
    EXPECT_TRUE(driver.Shows("The raid's rules")) << "the raid's own words, not a news entry";
    Click("Button_Close");

    Click("Button_PlayRaid");
    EXPECT_TRUE(driver.Shows("Do you want to use 3 energy to play this raid?"));
    Click("Button_UseEnergy");
    ASSERT_TRUE(WaitForOwnMove());
    // The price is read on the server's account once the match has begun: confirming the question
    // must cost exactly the 3 that it named.
    EXPECT_EQ(AccountOf().profile.energy_available, energy - 3);
    PlayToTheEnd();
    ASSERT_TRUE(WaitForText("Enjoying", 60));
    EXPECT_FALSE(driver.Shows("Training")) << "a raid is not a training match";
    Click("Button_RateLater");
    LeaveResults();
    EXPECT_GT(Raid().raid.damage, 0);
    EXPECT_GE(Raid().raid.scores.value("Ann"), standin::Raids::kScoreForChest);

    // The raid's time runs out.
    Raid().raid.endsAt = server->Now();
    // The screen is left and entered again, after which the choice of chests must come up without
    // a further click.
    Click("Button_Back");
    OpenMode("Mode_Raids");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChooseChest"; }));
    Wait(0.5f);
    Look("choose-chest");
    Click("Button_Chest_1");
    // The chosen chest ends in a look of its own, "openedReward", while the other two become
    // "opened" and still name what they held.
    ASSERT_TRUE(WaitUntil([] { return ChestLook(1) == "openedReward"; }));
    EXPECT_EQ(ChestLook(0), "opened");
    EXPECT_EQ(ChestLook(2), "opened");
    for (int chest = 0; chest < 3; ++chest) {
        const auto name = UpdateUI_Raids::Reference->rewardChestStates[chest]->GetObjectFromCurrentState("Text_Reward");
        ASSERT_TRUE(name);
        EXPECT_FALSE(name.As<Label>()->Text().isEmpty()) << "chest " << chest << " names what it held";
    }
    Wait(0.5f);
    Look("chests-opened");
    // Three chests show their contents, but the account gains one item.
    EXPECT_EQ(AccountOf().belongings.items.size(), items + 1);
    // The method is called directly, past the buttons. The second choice must neither change chest
    // 0 to the chosen look nor send another claim.
    UpdateUI_Raids::Reference->ChooseRaidReward(0);
    EXPECT_EQ(ChestLook(0), "opened") << "one chest a raid";
    EXPECT_EQ(Sent("claimReward").size(), 1);

    // Closing the choice asks again how the raid and the account stand.
    const qsizetype raids = Sent("raidInfo").size(), profiles = Sent(R"("status":"self")").size();
    Click("Button_Close");
    EXPECT_NE(CurrentModal(), "ChooseChest");
    EXPECT_GT(Sent("raidInfo").size(), raids);
    EXPECT_GT(Sent(R"("status":"self")").size(), profiles);
}

TEST_F(RaidsTest, EachStateOfTheScreenShowsItsOwnPartsAndNothingLiesOverAnother) {
    // Before the first raid has begun, the screen has had no status.
    Raid().raid.endsAt = server->Now();
    SignIn();
    ASSERT_TRUE(WaitUntil([] { return RaidManager::Reference->currentState == "pending"; }));
    Driver::Call("Menu.OpenMenu", {"Raids"});
    const QString won = "The heroes have won the raid.", lost = "The foe has outlasted the city this time.";
    const QString chest = "Choose your chest", silver = "Take your silver";
    // All the parts that the cases switch on and off. "Fight" can be told from "Refill and fight"
    // by its capital letter, so either can be expected without the other.
    const QStringList parts = {"Fight", "Refill and fight", "ENERGY COST", won, lost, chest, silver};
    Look("raids-before");
    for (const QString& part : parts) EXPECT_FALSE(driver.Shows(part)) << part.toStdString();
    EXPECT_FALSE(driver.Shows("Ends in")) << "no raid runs";
    EXPECT_THAT(TextsOutOfSight(*Screen::Canvas()), testing::IsEmpty());
    // One row is what the server reports, the energy the player has, and the parts that must then
    // be in sight; a part left out of the list must be hidden. The fight costs 3, so 10 energy
    // offers "Fight" and 1 offers the refill. With a claim open, an empty reward leads to the
    // chests and a reward text such as "25 silver" to the silver.
    struct Case {
        const char* name;
        QString status;
        bool claim, victory;
        QString reward;
        int energy;
        QStringList shown;
    } cases[] = {
        {"live", "live", false, false, "", 10, {"Fight", "ENERGY COST"}},
        {"short", "live", false, false, "", 1, {"Refill and fight", "ENERGY COST"}},
        {"live-claim", "live", true, false, "", 10, {"Fight", "ENERGY COST", chest}},
        {"won", "raidFinished", true, true, "", 10, {won, chest}},
        {"lost", "raidFinished", true, false, "25 silver", 10, {lost, silver}},
    };
    // The rows run in one session without a reset, so each also proves that the parts of the row
    // before it are gone: from "live-claim" to "won" the chest stays, but the fight and its cost
    // must disappear.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The energy is written to the client's own profile before the messages arrive, so it is
        // in place when the screen works out which button to show.
        Profile::Data().energy_available = each.energy;
        // The adjacent raw strings join into one message. The four values are filled in together,
        // and the two booleans are written out as words because JSON wants them bare, without
        // quotes.
        PushGame(QString(R"({"messageId":"raidStatus","status":"%1","claim":%2,"reward":"%3","victory":%4,)"
                         R"("time":3600,"raidPosition":2,"raidScore":40})")
                     .arg(each.status, each.claim ? "true" : "false", each.reward, each.victory ? "true" : "false"));
        // This brings the cost of 3 energy that the row's energy is weighed against, and a
        // leaderboard, so that the texts are checked for overlap on a filled screen.
        PushGame(R"({"messageId":"raidInfo","raidInfo":{"goalAmount":5000,"currentAmount":1200,"energy":3,"time":3600},
                     "raidLeaderboard":[{"rank":1,"name":"Bob","xp":90},{"rank":2,"name":"Ann","xp":40}]})");
        Look(QString("raids-") + each.name);
        EXPECT_EQ(CurrentMenu(), "Raids");
        for (const QString& part : parts)
            EXPECT_EQ(driver.Shows(part), each.shown.contains(part)) << part.toStdString();
        EXPECT_EQ(driver.Shows("Ends in"), each.status == "live") << "only a live raid ends";
        EXPECT_THAT(TextsOutOfSight(*Screen::Canvas()), testing::IsEmpty());
    }
}

TEST(RaidTimeTest, DaysAreLeftOutAndEveryNumberHasTwoDigits) {
    // 90061 seconds are one day, one hour, one minute and one second, and the day is dropped.
    // Units above the largest one needed are left out, so 59 has no minutes while 60 shows
    // "01m:00s". A negative time reads as zero.
    struct Case {
        double seconds;
        const char* shown;
    } cases[] = {{90061, "01h:01m:01s"}, {59, "59s"}, {60, "01m:00s"}, {-4, "00s"}};
    for (const Case& each : cases) EXPECT_EQ(UpdateUI_Raids::TimeText(each.seconds), each.shown) << each.seconds;
}

TEST(RaidRewardPictureTest, PlacesWinChestsAndTheRestSilverOrNothing) {
    // The first number is the place and decides while it is from 0 to 50 in these examples: 0 is
    // rare, 11 uncommon and 50 still common. Past that the second number matters: -1 with 10 gives
    // silver, 51 with 9 the picture for no reward. A place of -2 gives an empty path even with
    // 100.
    EXPECT_EQ(UpdateUI_Raids::GetLeaderboardRewardImage(0, 0), "Chests/rare");
    EXPECT_EQ(UpdateUI_Raids::GetLeaderboardRewardImage(11, 0), "Chests/uncommon");
    EXPECT_EQ(UpdateUI_Raids::GetLeaderboardRewardImage(50, 0), "Chests/common");
    EXPECT_EQ(UpdateUI_Raids::GetLeaderboardRewardImage(-1, 10), "Rewards/silver");
    EXPECT_EQ(UpdateUI_Raids::GetLeaderboardRewardImage(51, 9), "Rewards/Raid_No_Reward");
    EXPECT_EQ(UpdateUI_Raids::GetLeaderboardRewardImage(-2, 100), "");
}

TEST_F(RaidsTest, OnAndroidAChestsPlaymatIsTheOneOfTheDownloadedBundles) {
    // The play-mat has to be on offer before the sign-in, as do the ended raid and Ann's score,
    // which together bring up the choice of chests.
    ServeOneSmallPlaymatToAPhone();
    Raid().raid.endsAt = server->Now();
    Raid().raid.scores["Ann"] = standin::Raids::kScoreForChest;
    SignIn();
    OpenMode("Mode_Raids");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChooseChest"; }));

    // The chest chosen held a play-mat; the two others, a sleeve and an avatar.
    UpdateUI_Raids::Reference->ChooseRaidRewardTest(0);
    // The test pushes the reward message itself, so what the chests hold is fixed. The first entry
    // belongs to the chosen chest, here chest 0, whose id 30000 is the play-mat.
    Push(R"({"messageId":"raidReward","rewards":[{"itemName":"Harbour Mat","itemID":30000},)"
         R"({"itemName":"Grey Sleeve","itemID":10001},{"itemName":"Lantern Face","itemID":70001}]})");
    ASSERT_TRUE(WaitUntil([] { return ChestLook(0) == "openedReward"; }));
    const auto image = UpdateUI_Raids::Reference->rewardChestStates[0]->GetObjectFromCurrentState("Image_Reward");
    ASSERT_TRUE(image);
    // The size identifies the picture: 4 by 3 is the small play-mat served above, not one of the
    // client's own.
    EXPECT_EQ(image.As<Picture>()->CurrentSprite().Size(), QSize(4, 3));
}

}  // namespace
