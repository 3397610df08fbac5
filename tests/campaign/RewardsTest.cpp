// Quests that are claimed for their reward, and a prestige taken at the top level.

#include "campaign/CampaignJourney.h"
#include "campaign/rewards/LootManager.h"
#include "campaign/rewards/QuestManager.h"
#include "campaign/rewards/UpdateUI_Prestige.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "standin/progress/Career.h"
#include "standin/progress/Quests.h"

namespace {

using RewardsTest = CampaignJourney;

TEST_F(RewardsTest, ADoneQuestIsClaimedOnceAndPaysWhatItShows) {
    standin::Account& account = AccountOf();
    // Whole days by the server's clock. The quests are dated today, so that they stand as the
    // current ones when the player signs in.
    account.questDay = server->Now() / standin::Quests::kDaySeconds;
    account.quests = {{2, 1, false}, {1, 1, false}};
    const int gold = account.profile.gold;
    SignIn();
    Click("Button_Quests");
    ASSERT_TRUE(WaitForText("Win a level of the campaign"));
    // This quest is half done and cannot be claimed, which leaves one that can. After its claim no
    // claim button may be left to click.
    EXPECT_TRUE(driver.Shows("1/2"));
    EXPECT_TRUE(driver.Shows("Lifetime"));
    EXPECT_TRUE(driver.Shows("x25"));
    Wait(0.5f);
    Look("quests");

    Click("claimButton");
    // The gold on the server must rise by the 25 that the screen promised.
    ASSERT_TRUE(WaitUntil([&] { return AccountOf().profile.gold == gold + 25; }));
    ASSERT_TRUE(WaitForText("Claimed"));
    EXPECT_FALSE(driver.CanClick("claimButton")) << "nothing else is done";
    EXPECT_EQ(QuestManager::Reference->cells.size(), 3 + 1 + 3);
}

TEST_F(RewardsTest, APlayerAtTheTopLevelTakesThePrestigeAndItsFrames) {
    AccountOf().profile.level = standin::Career::kTopLevel;
    SignIn();
    // The path holds the prestige and then the frame: prestige 0 at the top level wears frame 10.
    // Taking the prestige starts again at "Prestige/1/0", which the preview must already show.
    EXPECT_EQ(UpdateUI_Prestige::Reference->prestigeUpFrame->Source(), "Prestige/0/10");
    Click("Button_Profile");
    Click("Button_Prestige");
    ASSERT_EQ(CurrentModal(), "Prestige");
    EXPECT_EQ(UpdateUI_Prestige::Reference->nextPrestigeFrames[0]->Source(), "Prestige/1/0");
    Wait(0.5f);
    Look("prestige");
    Click("Button_PrestigeUp");
    ASSERT_TRUE(WaitForText("A new prestige!"));
    EXPECT_EQ(AccountOf().profile.prestige, 1);
    EXPECT_EQ(AccountOf().profile.level, 1);
    // The server's account changes first and the frame follows once the client has heard of it,
    // hence the wait.
    ASSERT_TRUE(WaitUntil([] { return UpdateUI_Prestige::Reference->prestigeUpFrame->Source() == "Prestige/1/0"; }));
    Look("prestige-up");
}

TEST_F(RewardsTest, ALootBoxLeftOnTheRoadOpensToShowWhatItHeld) {
    AccountOf().lootBoxes = 2;
    SignIn();
    OpenMap();
    ASSERT_EQ(LootManager::Reference->lootBoxes.size(), 2);
    EXPECT_TRUE(driver.Shows("x2"));
    Look("loot");
    Click("Button_LootBox");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "LootItem"; }));
    EXPECT_FALSE(LootManager::Reference->lootText->Text().isEmpty());
    Wait(0.5f);
    Look("loot-item");
    Click("Button_TakeLoot");
    EXPECT_EQ(AccountOf().lootBoxes, 1);
    // The boxes and their positions are two lists that must shrink together; a position left
    // behind would no longer match a box.
    EXPECT_EQ(LootManager::Reference->lootBoxes.size(), 1);
    EXPECT_EQ(LootManager::Reference->lootPositionIndicies.size(), 1);
}

TEST(PrestigeFrameTest, AFrameEveryFiveLevelsUpToTheTenth) {
    struct Case {
        // The frame is the level divided by five, held between 0 and 10: 49 gives 9, and both 50
        // and 120 give 10. The next level is five times the frame after that, so 49 leads to 50.
        // At the last frame it stays at 55, and a negative level counts as frame 0.
        int level, frame, next;
    } cases[] = {{-3, 0, 5}, {4, 0, 5}, {5, 1, 10}, {49, 9, 50}, {50, 10, 55}, {120, 10, 55}};
    for (const Case& each : cases) {
        EXPECT_EQ(UpdateUI_Prestige::ConvertLevelToFrame(each.level), each.frame) << each.level;
        EXPECT_EQ(UpdateUI_Prestige::GetNextFrameLevel(each.level), each.next) << each.level;
    }
}

}  // namespace
