// The other kinds of level: a hero's leg, the stage boss and the epic stage.

#include "campaign/CampaignJourney.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "engine/picture/Picture.h"
#include "foundation/states/States.h"

namespace {

class CampaignModesTest : public CampaignJourney {
protected:
    /// Every mastermind level of the first stage won, with a star each.
    void WinAllWorlds() {
        for (int world = 1; world <= 8; ++world)
            for (int level = 1; level <= 6; ++level)
                AccountOf().campaign.append({QString("1-%1-%2").arg(world).arg(level), 20, 1, true});
    }
    static QString NodeLook(int node) {
        return UpdateUI_Campaign::Reference->mastermindLevels[node]->Find<States>()->currentState;
    }
};

TEST_F(CampaignModesTest, AHeroLegIsLockedUntilBoughtAndThenPlaysWithoutEnergy) {
    AccountOf().belongings.expansions.append(110004);
    SignIn();
    OpenMap();
    Click("Button_PageUp");
    EXPECT_TRUE(driver.CanClick("Locked_Character_Kiyora"));
    Look("amberfell");
    // A locked leg offers its hero; a locked hero of the 3D set offers the set.
    Click("Locked_Character_Kiyora");
    EXPECT_EQ(CurrentModal(), "BuyHero");
    Click("Button_Close");
    Click("Button_PageUp");
    Click("Button_PageUp");
    Click("Locked_Character_Mirelle");
    EXPECT_EQ(CurrentModal(), "Buy3D");
    Click("Button_Close");
    Click("Button_PageDown");
    Click("Button_PageDown");
    Click("Open_Character_Sorrelin");
    ASSERT_TRUE(WaitForText("Sorrelin - 1"));
    EXPECT_TRUE(driver.Shows("Defeat all levels and earn unique rewards."));
    EXPECT_EQ(UpdateUI_Campaign::Reference->heroLevels[2]->Find<States>()->currentState, "locked");
    Look("hero-leg");

    const int energy = AccountOf().profile.energy_available;
    Click("Button_PlayUnlimited");
    ASSERT_TRUE(WaitForOwnMove());
    EXPECT_EQ(Sent("levelSetup\":\"hero").size(), 1);
    EXPECT_THAT(Sent("create").last().toStdString(), testing::HasSubstr("Sorrelin-1-1"));
    EXPECT_EQ(AccountOf().profile.energy_available, energy);
}

TEST_F(CampaignModesTest, TheBossOpensAfterTheLastWorldAndShowsItsOwnFaces) {
    WinAllWorlds();
    SignIn();
    OpenMap();
    EXPECT_TRUE(CampaignManager::Reference->IsBossLevelAvailable());
    // In the first stage the road to the boss leads on from the last world.
    Click("Button_PageUp");
    Click("Button_PageUp");
    Look("lanterns");
    Click("Open_MM_Xandrel");
    ASSERT_TRUE(WaitForText("Level: 8 - 6"));
    Wait(0.5f);
    Click("Button_NextWorld");
    ASSERT_TRUE(WaitForText("Level: 9 - 1"));
    EXPECT_TRUE(driver.Shows("Stage Boss"));
    EXPECT_TRUE(driver.Shows("ENERGY COST: 3"));
    EXPECT_EQ(NodeLook(1), "current");
    EXPECT_EQ(NodeLook(2), "locked");
    const auto portrait = UpdateUI_Campaign::Reference->mastermindLevels[1]->Descendant("image_current").As<Picture>();
    ASSERT_TRUE(WaitUntil([&] { return portrait->Source() != "HeroProfilePics/Boss"; }));
    EXPECT_TRUE(portrait->Source().endsWith("Epic")) << portrait->Source().toStdString();
    Look("boss-levels");

    Click("Button_PreviousWorld");
    EXPECT_TRUE(driver.Shows("Xandrel"));
    EXPECT_EQ(NodeLook(6), "completed");
}

TEST_F(CampaignModesTest, TheEpicStageCostsNoEnergyAndTakesItsOwnLook) {
    SignIn();
    OpenMap();
    // Chosen from a world's level list, the other stage opens on its map.
    Click("Open_MM_Ysmay");
    ASSERT_TRUE(WaitForText("Level: 1 - 1"));
    Click("Button_StageSelection");
    Look("stages");
    Click("Stage 2 - The Eight, Epic");
    ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->epicCampaign; }));
    Wait(0.5f);
    Look("epic-map");
    EXPECT_EQ(UpdateUI_Campaign::Reference->expansionStates->currentState, "core");
    Click("Open_MM_Ysmay");
    ASSERT_TRUE(WaitForText("ENERGY COST: FREE"));
    EXPECT_TRUE(driver.CanClick("Button_PlayUnlimited"));
    EXPECT_FALSE(driver.CanClick("Button_Play"));
    Look("epic-levels");
    EXPECT_EQ(AccountOf().campaignStage, 2) << "the stage is kept with the account";
}

}  // namespace
