// The other kinds of level: a hero's leg, the stage boss and the epic stage.

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "campaign/CampaignJourney.h"
#include "campaign/leaderboard/CampaignLeaderboard.h"
#include "campaign/map/UpdateUI_Campaign.h"
#include "campaign/rewards/RewardManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "economy/store/PieceMealManager.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"

namespace {

class CampaignModesTest : public CampaignJourney {
protected:
    static constexpr int kSorrelinsLeg = 110004;

    /// Every mastermind level of the first stage won, with a star each.
    void WinAllWorlds() {
        for (int world = 1; world <= 8; ++world)
            for (int level = 1; level <= 6; ++level)
                AccountOf().campaign.append({QString("1-%1-%2").arg(world).arg(level), 20, 1, true});
    }
    static QString NodeLook(int node) {
        return UpdateUI_Campaign::Reference->mastermindLevels[node]->Find<States>()->currentState;
    }
    /// Taps a node of the level list by pointer, once the last level request's send lock has passed.
    void TapNode(int node) {
        Wait(0.3f);
        driver.Click(Driver::CentreOf(UpdateUI_Campaign::Reference->mastermindLevels[node]->FindBelow<Button>()));
        Wait(0.2f);
    }
    QStringList LevelRequests() const { return Sent(R"("levelSetup":true)"); }
    /// A locked node says so, and asks the server nothing.
    void ExpectLocked(int node) {
        const qsizetype sent = LevelRequests().size();
        TapNode(node);
        EXPECT_EQ(WindowText(), QString("Locked: / Complete a previous level to unlock this level")) << "node " << node;
        EXPECT_EQ(LevelRequests().size(), sent);
    }
    /// An open or finished node asks for its level, and the panel shows it.
    void ExpectPlayable(int node, const QString& level, const QString& title) {
        const qsizetype sent = LevelRequests().size();
        TapNode(node);
        ASSERT_EQ(LevelRequests().size(), sent + 1) << "node " << node;
        EXPECT_EQ(LevelRequests().last(), QString(R"({"campaign":true,"levelSetup":true,"level":"%1"})").arg(level));
        EXPECT_TRUE(WaitForText(title)) << title;
    }
};

TEST_F(CampaignModesTest, AHeroLegIsLockedUntilBoughtAndThenPlaysWithoutEnergy) {
    AccountOf().belongings.expansions.append(kSorrelinsLeg);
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
    EXPECT_EQ(Sent("create").last(),
              R"({"privateMatch":"true","create":"true","levelSetup":"hero","level":"Sorrelin-1-1"})");
    EXPECT_EQ(AccountOf().profile.energy_available, energy);
}

TEST_F(CampaignModesTest, EachLockedLegOffersItsOwnHerosFirstCards) {
    SignIn();
    OpenMap();
    Click("Button_PageUp");
    // Sorrelin's offer comes first, so that a slot left as it was would show her cards; the others' names hold a
    // blank, unlike their roster members.
    const struct {
        kzrCharacter member;
        int pagesOn;
    } legs[] = {{kzrCharacter::Sorrelin, 0},
                {kzrCharacter::FennickSlipcloak, 0},
                {kzrCharacter::RavindelStarmarked, 0},
                {kzrCharacter::TikkaMoanui, 1},
                {kzrCharacter::BrannocWardmantle, 0}};
    for (const auto& leg : legs) {
        for (int page = 0; page < leg.pagesOn; ++page) Click("Button_PageUp");
        const Character& hero = *CardDataBase::GetCharacter(leg.member, false);
        SCOPED_TRACE(hero.name.toStdString());
        Click("Locked_Character_" + hero.name);
        ASSERT_EQ(CurrentModal(), "BuyHero");
        const auto modal = Menu::Reference->modalStates->GetState("BuyHero")->goState[0];
        EXPECT_EQ(modal->Descendant("HeroName").As<Label>()->Text(), hero.firstName);
        ASSERT_GE(hero.cards.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const Picture& slot = *Picture::Of(modal->Descendant("HeroCard" + QString::number(i)));
            EXPECT_EQ(slot.Source(), "RareThumbnails/" + hero.cards[i]->cardName) << "slot " << i;
            EXPECT_TRUE(slot.HasSprite()) << "slot " << i;
        }
        if (leg.member == kzrCharacter::FennickSlipcloak) Look("buy-hero-fennick");
        Click("Button_Close");
    }

    // A character of one card leaves the other slots empty, not as the offer before left them.
    Character& group = *CardDataBase::GetCharacter(kzrCharacter::WartlingRabble, false);
    ASSERT_EQ(group.cards.size(), 1);
    PieceMealManager::Reference->BuyHero(&group);
    ASSERT_EQ(CurrentModal(), "BuyHero");
    const auto modal = Menu::Reference->modalStates->GetState("BuyHero")->goState[0];
    EXPECT_EQ(Picture::Of(modal->Descendant("HeroCard0"))->Source(), "RareThumbnails/" + group.cards[0]->cardName);
    for (int i = 1; i < 4; ++i) {
        const Picture& slot = *Picture::Of(modal->Descendant("HeroCard" + QString::number(i)));
        EXPECT_EQ(slot.Source(), "") << "slot " << i;
        EXPECT_FALSE(slot.HasSprite()) << "slot " << i;
    }
}

TEST_F(CampaignModesTest, AHeroLegBoughtOnTheMapOpensWithoutLeavingIt) {
    SignIn();
    OpenMap();
    Click("Button_PageUp");
    ASSERT_TRUE(driver.CanClick("Locked_Character_Sorrelin"));

    // The sale as a server may report it: the leg is the player's, and nothing but the success is said.
    AccountOf().belongings.expansions.append(kSorrelinsLeg);
    Push(
        R"({"messageId":"upgradeExpansionSuccess","expansionName":"Sorrelin","level":1,"expansionType":"heroesExpansion"})");
    EXPECT_EQ(WindowText(), "Purchase Successful! / Enjoy SORRELIN's Levels");
    ASSERT_TRUE(WaitUntil([&] { return Sent(R"("setup":true)").size() == 2; }, 1)) << "the map is asked for again";
    EXPECT_EQ(Sent(R"("setup":true)").last(), R"({"campaign":true,"setup":true,"level":"","stage":1})");
    ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->receivedCampaignSetup; }));
    EXPECT_FALSE(CampaignManager::Reference->purchasedHero);

    Click("MessageWindow.oneButton");
    EXPECT_FALSE(driver.CanClick("Locked_Character_Sorrelin"));
    Click("Open_Character_Sorrelin");
    ASSERT_TRUE(WaitForText("Sorrelin - 1"));
    EXPECT_TRUE(driver.CanClick("Button_PlayUnlimited"));
    Look("bought-leg");
}

TEST_F(CampaignModesTest, ALegBoughtJustAfterTheMapWasAskedForLeavesTheNextStageWhole) {
    SignIn();
    OpenMap();
    // A server may send the new profile first, which asks for the map, and the purchase's success after its answer.
    AccountOf().belongings.expansions.append(kSorrelinsLeg);
    CampaignManager& campaign = *CampaignManager::Reference;
    campaign.receivedCampaignSetup = false;
    campaign.GetCampaignSetup(0);
    ASSERT_TRUE(WaitUntil([&] { return campaign.receivedCampaignSetup; }, 0.2f));
    ASSERT_TRUE(campaign.lockSendGetCampaignSetup);
    Push(
        R"({"messageId":"upgradeExpansionSuccess","expansionName":"Sorrelin","level":1,"expansionType":"heroesExpansion"})");
    Click("MessageWindow.oneButton");
    Click("Button_PageUp");
    EXPECT_TRUE(driver.CanClick("Open_Character_Sorrelin"));

    Wait(0.3f);
    Click("Button_StageSelection");
    Click("Stage 2 - The Eight, Epic");
    ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->epicCampaign; })) << "the epic stage's whole map";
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

TEST_F(CampaignModesTest, AWorldsNodesAnswerATapAndAFinishedLevelCanBePlayedAgain) {
    for (int level = 1; level <= 6; ++level) AccountOf().campaign.append({QString("1-1-%1").arg(level), 20, 1, true});
    AccountOf().campaign.append({"1-2-1", 20, 2, true});
    AccountOf().campaign.append({"1-2-2", 20, 1, true});
    SignIn();
    OpenMap();
    Click("Open_MM_Zurm");
    ASSERT_TRUE(WaitForText("Level: 2 - 3"));
    ASSERT_EQ(NodeLook(5), "locked");

    ExpectLocked(5);
    Look("locked-node");
    Click("MessageWindow.oneButton");
    ExpectPlayable(1, "1-2-1", "Level: 2 - 1");
    // A won level has no reward left to win: the server says "Owned", and the panel shows no empty reward.
    EXPECT_FALSE(driver.Shows("Reward"));
    Look("finished-node");
    ExpectPlayable(3, "1-2-3", "Level: 2 - 3");
    EXPECT_TRUE(driver.Shows("Reward"));
    EXPECT_TRUE(driver.Shows("x1"));
}

TEST_F(CampaignModesTest, TheBossNodesAnswerATap) {
    WinAllWorlds();
    AccountOf().campaign.append({"1-9-1", 20, 1, true});
    SignIn();
    OpenMap();
    Click("Button_PageUp");
    Click("Button_PageUp");
    Click("Open_MM_Xandrel");
    ASSERT_TRUE(WaitForText("Level: 8 - 6"));
    Wait(0.5f);
    Click("Button_NextWorld");
    ASSERT_TRUE(WaitForText("Level: 9 - 2"));

    ExpectLocked(3);
    Click("MessageWindow.oneButton");
    ExpectPlayable(1, "1-9-1", "Level: 9 - 1");
    Look("boss-node");
}

TEST_F(CampaignModesTest, ABossNodeAsksForTheBossLevelWhileTheLastAnswerIsStillAWorlds) {
    WinAllWorlds();
    SignIn();
    OpenMap();
    Click("Button_PageUp");
    Click("Button_PageUp");
    Click("Open_MM_Xandrel");
    // At once: the boss list's own request falls within the send lock of the world's, so the panel keeps world 8.
    Click("Button_NextWorld");
    ASSERT_TRUE(WaitForText("Stage Boss"));
    ASSERT_EQ(CampaignManager::Reference->currentLevel.world, 8);

    ExpectPlayable(1, "1-9-1", "Level: 9 - 1");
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

TEST_F(CampaignModesTest, ALevelsEntryThatCannotBeReadCostsOnlyThatLevel) {
    AccountOf().belongings.expansions.append(kSorrelinsLeg);
    for (int level = 1; level <= 6; ++level)
        AccountOf().campaign.append({QString("1-1-%1").arg(level), 10 * level, level % 3 + 1, true});
    SignIn();
    OpenMap();
    CampaignManager& campaign = *CampaignManager::Reference;
    const CampaignSetup good = campaign.currentSetup;

    // The same map, with the second level's entry of each list by level (and one star's threshold of the third, one
    // tier's bound and reward, the second level of a hero's leg) something that is not what the list holds.
    namespace js = boost::json;
    js::object map = js::parse(json::Write(good).toStdString()).as_object();
    map["messageId"] = "campaignSetup";
    map["world"].as_array()[1] = "second";
    map["leaderVp"].as_array()[1] = 7;
    map["starInfo"].as_array()[1] = js::array{3};
    map["starInfo"].as_array()[2].as_object()["starVPs"].as_array()[1] = "many";
    map["threshold"].as_array()[2] = "lots";
    map["tierReward"].as_array()[2] = js::object{{"gold", 25}};
    for (js::value& entry : map["campaignHeroes"].as_array()) {
        js::object& hero = entry.as_object();
        if (hero["name"] != "Sorrelin") continue;
        hero["currentLevel"] = 4;
        hero["starVPs"].as_array()[1] = "none";
        hero["starVPs"].as_array()[2] =
            js::object{{"starCount", 2}, {"Vp", js::array{11, 22, 33}}, {"myHighestVp", 27}};
        hero["globalHighestVp"].as_array()[1] = js::array{};
        hero["globalHighestVp"].as_array()[2] = js::object{{"name", "Wren"}, {"avatar", 70001}, {"vp", 31}};
    }
    Push(QString::fromStdString(js::serialize(map)));
    Wait(0.5f);

    const auto text = [&](const char* name) { return campaign.levelScores->GetObject(name).As<Label>()->Text(); };
    const auto nodeStars = [](int node) {
        return UpdateUI_Campaign::Reference->mastermindLevels[node]
            ->Descendant("StarGroup")
            ->Find<States>()
            ->currentStateIndex;
    };
    Click("Open_MM_Ysmay");
    ASSERT_TRUE(WaitForText("Level: 1 - 6"));
    ExpectPlayable(3, "1-1-3", "Level: 1 - 3");
    const StarInfo& third = good.starInfo[2];
    EXPECT_EQ(text("myBest_vp"), QString("MY BEST: %1").arg(good.world[2].vp));
    EXPECT_EQ(text("leader_vp"), QString("BEST: %1").arg(good.leaderVp[2].vp));
    EXPECT_EQ(text("leader_name"), good.leaderVp[2].name);
    EXPECT_EQ(campaign.levelScores->GetObject("StarGroup")->Find<States>()->currentStateIndex, third.starCount);
    EXPECT_EQ(text("text_vp_value_0"), QString::number(third.starVPs[0]));
    EXPECT_EQ(text("text_vp_value_1"), QString()) << "a threshold that cannot be read shows no other level's";
    EXPECT_EQ(text("text_vp_value_2"), QString::number(third.starVPs[2]));
    for (const int node : {1, 3, 4, 5, 6}) EXPECT_EQ(nodeStars(node), good.starInfo[node - 1].starCount) << node;
    EXPECT_EQ(nodeStars(2), 0);
    Look("unread-level-entries");

    // A node's mastermind goes by its place too.
    const auto portrait = [](int node) {
        return UpdateUI_Campaign::Reference->mastermindLevels[node]
            ->Descendant("image_current")
            .As<Picture>()
            ->Source();
    };
    const QString second = portrait(2);
    Push(R"({"messageId":"nodeSetup","levelMasterminds":["Jowlsy",{"name":"Quessa"},"Kalthis Epic"]})");
    EXPECT_EQ(portrait(1), "HeroProfilePics/Jowlsy");
    EXPECT_EQ(portrait(2), second) << "a name that cannot be read leaves its node as it is";
    EXPECT_EQ(portrait(3), "HeroProfilePics/KalthisEpic");

    // The level whose entries cannot be read is unknown, and still plays.
    ExpectPlayable(2, "1-1-2", "Level: 1 - 2");
    EXPECT_EQ(text("myBest_vp"), QString("MY BEST: ???"));
    EXPECT_EQ(text("leader_vp"), QString("BEST: ???"));
    EXPECT_EQ(text("leader_name"), QString("???"));
    EXPECT_EQ(campaign.levelScores->GetObject("StarGroup")->Find<States>()->currentStateIndex, 0);
    for (const char* threshold : {"text_vp_value_0", "text_vp_value_1", "text_vp_value_2"})
        EXPECT_EQ(text(threshold), QString()) << "no other level's threshold shows";

    // Each tier keeps its own bound and reward.
    const CampaignLeaderboard& board = *CampaignLeaderboard::Reference;
    const auto range = [&](int tier) { return board.thresholdText[tier]->Text(); };
    EXPECT_EQ(range(0), QString("%1 - %2 score").arg(good.threshold[0]).arg(good.threshold[1] - 1));
    EXPECT_EQ(range(1), QString());
    EXPECT_EQ(range(2), QString());
    EXPECT_EQ(range(3), QString("%1 - %2 score").arg(good.threshold[3]).arg(good.threshold[4] - 1));
    EXPECT_FALSE(board.tierReward[2]->CurrentSprite());
    EXPECT_EQ(board.tierReward[3]->CurrentSprite(), RewardManager::GetRewardData(good.tierReward[3]).rewardImage);

    // A hero's third level shows its own stars and best player.
    Click("Button_Back");
    Wait(0.5f);
    Click("Button_PageUp");
    Click("Open_Character_Sorrelin");
    ASSERT_TRUE(WaitForText("Sorrelin - 1"));
    Wait(0.3f);
    driver.Click(Driver::CentreOf(UpdateUI_Campaign::Reference->heroLevels[3]->FindBelow<Button>()));
    ASSERT_TRUE(WaitForText("Sorrelin - 3"));
    EXPECT_EQ(campaign.levelScores->GetObject("StarGroup")->Find<States>()->currentStateIndex, 2);
    EXPECT_EQ(text("text_vp_value_1"), QString("22"));
    EXPECT_EQ(text("myBest_vp"), QString("MY BEST: 27"));
    EXPECT_EQ(text("leader_vp"), QString("BEST: 31"));
    EXPECT_EQ(text("leader_name"), QString("Wren"));
    EXPECT_EQ(UpdateUI_Campaign::Reference->heroLevels[3]->Descendant("StarGroup")->Find<States>()->currentStateIndex,
              2);

    // Its second level, whose entries cannot be read, has no stars, thresholds or best player to show.
    Wait(0.3f);
    driver.Click(Driver::CentreOf(UpdateUI_Campaign::Reference->heroLevels[2]->FindBelow<Button>()));
    ASSERT_TRUE(WaitForText("Sorrelin - 2"));
    EXPECT_EQ(campaign.levelScores->GetObject("StarGroup")->Find<States>()->currentStateIndex, 0);
    for (const char* threshold : {"text_vp_value_0", "text_vp_value_1", "text_vp_value_2"})
        EXPECT_EQ(text(threshold), QString()) << "no other level's threshold shows";
    EXPECT_EQ(text("leader_vp"), QString("BEST: 0"));
    EXPECT_EQ(text("leader_name"), QString());
}

}  // namespace
