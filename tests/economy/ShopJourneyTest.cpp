#include <gmock/gmock.h>

#include "economy/collection/CollectionAsset.h"
#include "economy/inventory/Inventory.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "match/state/GameState.h"
#include "net/account/Profile.h"
#include "standin/economy/Inventory.h"

using testing::HasSubstr;

namespace {

class ShopJourney : public MatchJourney {
protected:
    void Look(const QString& name) {
        Wait(0.6f);
        Shot(name);
    }
    /// Answers the message window, whose text must hold `question`.
    void Answer(const QString& question, const QString& button) {
        Wait(0.3f);
        EXPECT_THAT(WindowText().toStdString(), HasSubstr(question.toStdString()));
        Click("MessageWindow." + button);
        Wait(0.3f);
    }
    static int ChestsOf(const standin::Account& account, const QString& name, int tier) {
        for (const standin::OwnedChests& chests : account.belongings.chests)
            if (chests.name == name && chests.tier == tier) return chests.amount;
        return 0;
    }
    void TapChest() {
        Click("Button_BuyChest");
        Wait(0.4f);
    }
};

TEST_F(ShopJourney, AChestIsBoughtForGoldAndOpenedWithThreeTaps) {
    standin::Account& account = AccountOf();
    account.profile.gold = 500;
    SignIn();
    Click("Shop");
    ASSERT_TRUE(WaitForMenu("Shop"));
    Look("shop");
    Click("Button_ShopChests");
    ASSERT_TRUE(WaitForMenu("ChestShop"));
    Look("chest-shop");

    Click("Button_Rare");
    Click("Button_Buy_Chest");
    Answer("Do you want to purchase this chest?", "confirmButton");
    Answer("Would you like to view the chests in your inventory?", "confirmButton");
    ASSERT_TRUE(WaitForMenu("ChestInventory"));
    EXPECT_EQ(account.profile.gold, 300);
    EXPECT_EQ(Profile::Data().gold, 300);
    EXPECT_EQ(ChestsOf(account, "Quillandra", 2), 2);
    Look("chest-inventory");

    Click("Chest_Rare");
    Look("chest-selected");
    Click("Button_OpenOneOfMany");
    ASSERT_TRUE(WaitForMenu("SilverShop"));
    EXPECT_EQ(ChestsOf(account, "Quillandra", 2), 1);
    Look("chest-on-counter");
    TapChest();
    TapChest();
    Look("chest-ajar");
    TapChest();
    Wait(1.5f);
    Look("chest-open");
    EXPECT_EQ(UpdateUI_SilverShop::Reference->stepStates->currentState, "viewItems");
    EXPECT_FALSE(UpdateUI_SilverShop::Reference->openedCharacterChestsData.items.empty());
}

TEST_F(ShopJourney, WhatIsEquippedInTheCollectionShowsInTheNextMatch) {
    standin::Account& account = AccountOf();
    account.belongings.items = {{80005, 1}, {20003, 2}};
    const int silver = account.profile.silver;
    SignIn();
    Click("Collection");
    ASSERT_TRUE(WaitForMenu("Collection"));
    Look("collection");

    // The rare avatars follow the seven that everybody has.
    Click("Slot_11");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
    Look("viewer-avatar");
    Click("Button_Equip");
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().avatar == 80005; }));
    EXPECT_EQ(account.profile.avatar, 80005);
    Click("Button_Close");

    Click("Tab_Sleeves");
    Click("Button_PageRight");
    Look("collection-sleeves");
    Click("Slot_4");
    ASSERT_TRUE(WaitForText("Owned: 2"));
    Click("Button_Burn");
    ASSERT_TRUE(WaitForText("Owned: 1"));
    EXPECT_GT(account.profile.silver, silver);
    EXPECT_EQ(Profile::Data().silver, account.profile.silver);
    // The last copy is not burnt without a question.
    Click("Button_Burn");
    Answer("You only have 1 of this item", "denyButton");
    EXPECT_EQ(standin::Inventory::CountOf(account, 20003), 1);
    Click("Button_Equip");
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().card_back == 20003; }));
    Look("viewer-sleeve");
    Click("Button_Close");
    Click("Button_Back");
    ASSERT_TRUE(WaitForMenu("Main"));

    Deal();
    EXPECT_EQ(GameState::Reference->avatarIDs.ValueOr(0), 80005);
    EXPECT_EQ(GameState::Reference->cardBackIDs.ValueOr(0), 20003);
    Look("match-with-equipment");
}

}  // namespace
