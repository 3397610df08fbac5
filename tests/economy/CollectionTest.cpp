/*
 * Drives the collection book and the chest, shop and older item screens in a loaded Menu scene,
 * then reads back their labels, pictures and states. Data goes in either through
 * UpdateUI_Inventory::SetInventory, as a playerInventory message that several screens draw on, or
 * straight into one screen's own methods. The screens are reached through their static Reference,
 * so the scene has to be loaded before a test touches them. What an inventory changes in
 * CollectionAsset outlives the next message within a test, which is why the order of messages
 * matters.
 */
#include <gmock/gmock.h>

#include "economy/chests/ChestAnimation.h"
#include "economy/chests/ChestInventory.h"
#include "economy/chests/ChestShop.h"
#include "economy/collection/CollectionAsset.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "economy/inventory/Inventory.h"
#include "economy/inventory/UpdateUI_Inventory.h"
#include "economy/older/OlderItemPanels.h"
#include "economy/shop/Shop.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Label.h"
#include "foundation/states/State.h"
#include "foundation/states/States.h"
#include "support/ClientTest.h"

using testing::ElementsAre;

namespace {

// The base set-up comes first, then the scene, then one step; book is read from Reference after
// that, since it belongs to the scene just loaded.
class Collection : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        LoadScene("Menu");
        Step();
        book = UpdateUI_Collection::Reference;
    }
    /// A list of `count` made-up ids, as the book would show them.
    void ShowItems(int count) {
        // The ids run on from 60000, so a count of 3 gives 60000, 60001 and 60002, and 0 gives an
        // empty list. The empty second argument of ChangeCategory means that none of them is
        // owned.
        List<QString> ids;
        for (int i = 0; i < count; ++i) ids.push_back(QString::number(60000 + i));
        book->ChangeCategory(collectionCategory::Emotes, {}, ids);
    }
    QString Navigation() const { return book->navButtonStates->currentState; }
    void Receive(const QString& inventory) {
        // Callers pass only the fields that follow messageId, without the outer braces, which are
        // added here. The step lets the screens take the message in before a test looks at them.
        UpdateUI_Inventory::SetInventory(R"({"messageId":"playerInventory",)" + inventory + "}");
        Step();
    }

    Ref<UpdateUI_Collection> book;
};

// Nine items fill a page, so 49 items need six pages, the last with four. Inside this test the
// name Step means the local struct and hides the fixture's method of that name.
TEST_F(Collection, TurnsTwoPagesAtATimeAndShowsTheWaysOn) {
    struct Step {
        int turn;
        int page;
        const char* navigation;
    };
    ShowItems(49);
    EXPECT_EQ(book->pageCount, 6);
    EXPECT_EQ(Navigation(), "right only");
    // Page 2 is only reached by turning back from the even last page, and keeps the arrows it had.
    for (const Step& step : {Step{2, 3, "both"},
                             {2, 5, "left only"},
                             {2, 6, "left only"},
                             {-2, 4, "both"},
                             {-2, 2, "both"},
                             {-2, 1, "right only"},
                             {-2, 1, "right only"}}) {
        // Each row starts from the page the row before it left, so their order counts. Pages go 1,
        // 3, 5, then 7 is held at 6; back they go 4, 2, then 0 and -1 are both held at 1.
        book->ChangePage(step.turn);
        EXPECT_EQ(book->currentPage, step.page) << step.turn;
        EXPECT_EQ(Navigation(), step.navigation) << step.page;
    }
    // Two pages are in view at once, so ten items make two pages and still need no arrow, while
    // nineteen make a third page and the right arrow. An empty category still counts as one page.
    for (const auto& [count, pages, navigation] :
         {std::tuple{7, 1, "none"}, {10, 2, "none"}, {19, 3, "right only"}, {0, 1, "none"}}) {
        ShowItems(count);
        EXPECT_EQ(book->pageCount, pages) << count;
        EXPECT_EQ(Navigation(), navigation) << count;
    }
}

TEST_F(Collection, DimsWhatIsNotOwnedOnlyWhileTheFilterIsOn) {
    // Slot 0 gets an item that is not owned, slot 1 an owned one, and slot 2 stays empty.
    book->ChangeCategory(collectionCategory::Emotes, {"60001"}, {"60000", "60001"});
    const auto alpha = [&](int slot) { return book->ninePerPageImages[slot]->property("color").value<QColor>(); };
    // QColor keeps its channels as integers, so 0.15 does not come back exactly and needs a
    // tolerance.
    EXPECT_NEAR(alpha(0).alphaF(), 0.15, 0.01);
    EXPECT_NEAR(alpha(1).alphaF(), 1, 0.01);
    EXPECT_EQ(alpha(2), QColor(Qt::black));
    // One call turns the dimming off: the item not owned goes from 0.15 to full opacity, while the
    // empty slot stays opaque black either way.
    book->ChangeFilter();
    EXPECT_NEAR(alpha(0).alphaF(), 1, 0.01);
    EXPECT_EQ(book->ownedTabStates->currentState, "Not Owned");
    EXPECT_EQ(alpha(2), QColor(Qt::black));
}

TEST_F(Collection, EachInventoryDecidesWhatIsOwned) {
    // Copies are kept apart: two entries of 60003 give two entries in ownedItemIds and count as 2
    // of 49, though they are one emote. 100002 arrives in the same message and still is not
    // reported as owned.
    Receive(R"("playerInventory":[{"id":60003},{"id":60003},{"id":100002},{"id":110004},{"id":1234}])");
    EXPECT_EQ(book->emotesProgressText->Text(), "(2/49)");
    EXPECT_THAT(CollectionAsset::Of(collectionCategory::Emotes)->ownedItemIds, ElementsAre("60003", "60003"));
    EXPECT_TRUE(CollectionAsset::IsItemOwned("60003"));
    EXPECT_FALSE(CollectionAsset::IsItemOwned("100002"));

    // What was burnt, or another account's, is not owned any longer.
    Receive(R"("playerInventory":[{"id":70002}])");
    EXPECT_FALSE(CollectionAsset::IsItemOwned("60003"));
    EXPECT_TRUE(CollectionAsset::IsItemOwned("70002"));

    // Hidden sleeves leave the book with the inventory that hides them, and stay out.
    Receive(R"("playerInventory":[],"hiddenItems":[{"id":20005,"categoryId":2},{"id":70001,"categoryId":7}])");
    // The hidden list names a sleeve and an avatar, and only the sleeve leaves its category, as
    // the last check on 70001 shows. The later message has no hiddenItems at all, so 20005 staying
    // away proves that the removal is not undone.
    const auto& sleeves = CollectionAsset::Of(collectionCategory::CardSleeves)->allItemIds;
    EXPECT_FALSE(sleeves.Contains("20005"));
    EXPECT_EQ(sleeves.size(), 132);
    Receive(R"("playerInventory":[])");
    EXPECT_FALSE(CollectionAsset::Of(collectionCategory::CardSleeves)->allItemIds.Contains("20005"));
    EXPECT_TRUE(CollectionAsset::Of(collectionCategory::Avatars)->allItemIds.Contains("70001"));
}

// Names are matched without regard to case and digits are taken as well; an unknown name gives an
// empty string. A lower number is rarer.
TEST_F(Collection, RanksRaritiesByNameOrDigitRarestFirst) {
    EXPECT_EQ(CollectionAsset::GetRarityName("1"), "Rare");
    EXPECT_EQ(CollectionAsset::GetRarityNumber("rare"), 1);
    EXPECT_EQ(CollectionAsset::GetRarityNumber("0"), 0);
    EXPECT_EQ(CollectionAsset::GetRarityName("mythic"), "");
    const auto item = [](int id, const char* rarity) { return ShopItemData{.itemID = id, .rarity = rarity}; };
    EXPECT_EQ(CollectionAsset::GetRarestItem({item(1, "COMMON"), item(2, "ULTRA RARE")}).itemID, 2);
    // Items 2 and 3 tie on rarity 1, and the first of them wins. An empty list gives a default
    // item, whose itemID is 0.
    EXPECT_EQ(CollectionAsset::GetRarestItem({item(1, "2"), item(2, "1"), item(3, "1")}).itemID, 2);
    EXPECT_EQ(CollectionAsset::GetRarestItem({}).itemID, 0);
}

TEST_F(Collection, ChestsOfOneNameShareAShelfOnlyWhenTheyAreNeighbours) {
    Receive(R"("playerInventory":[],"chests":[)"
            R"({"chestName":"Vosk","amount":1,"chestType":"Common","chestId":3},)"
            R"({"chestName":"Brusk","amount":2,"chestType":"common","chestId":2},)"
            R"({"chestName":"Vosk","amount":3,"chestType":"Rare","chestId":3}])");
    // The order Vosk, Brusk, Vosk gives three shelves, as the second Vosk does not join the first
    // across Brusk. The next message rebuilds the shelves rather than adding to them, so its two
    // neighbouring Vosk rows leave just one.
    const auto& shelves = UpdateUI_ChestInventory::Reference->chestContentParent;
    EXPECT_EQ(shelves->ChildCount(), 3);
    Receive(R"("playerInventory":[],"chests":[)"
            R"({"chestName":"Vosk","amount":1,"chestType":"Common","chestId":3},)"
            R"({"chestName":"Vosk","amount":3,"chestType":"Rare","chestId":3}])");
    EXPECT_EQ(shelves->ChildCount(), 1);
    // Several rarity states can be on at once here, one for each chest type on the shelf, and
    // their names are in lower case whatever the message wrote.
    const auto group = shelves->Children()[0]->Find<InventoryChestGroup>();
    EXPECT_TRUE(group->rarities->IsStateOn("common"));
    EXPECT_TRUE(group->rarities->IsStateOn("rare"));
    EXPECT_FALSE(group->rarities->IsStateOn("uncommon"));

    // One chest can be opened, several one by one or all at once, none not at all.
    UpdateUI_ChestInventory& screen = *UpdateUI_ChestInventory::Reference;
    for (const auto& [amount, state] : {std::pair{1, "OpenOne"}, {3, "OpenAll"}, {0, ""}}) {
        // The cell is filled directly, not by an inventory message, so that one cell can be
        // selected with each amount, zero included.
        group->cells[0]->Init({.chestName = "Vosk", .amount = amount, .chestType = "Common", .chestId = 3});
        screen.SelectInventoryChest(*group->cells[0]);
        EXPECT_EQ(screen.openChestStates->currentState, state) << amount;
    }
}

TEST_F(Collection, TheChestOpensOnTheThirdTapAndNotAgain) {
    UpdateUI_ChestAnimation& chest = *UpdateUI_ChestAnimation::Reference;
    chest.ResetChestAnimation();
    chest.SetSelectedChest({.chestName = "Vosk", .amount = 1, .chestType = "Rare", .chestId = 3});
    int finished = 0;
    // Every tap passes the callback, yet it may run only once. It comes after a delay of
    // chestInvokeTime, hence the slightly longer wait before finished is read.
    for (int tap = 0; tap < 5; ++tap) chest.ChestAnimation(1, [&] { ++finished; });
    Wait(chest.chestInvokeTime + 0.1f);
    EXPECT_EQ(finished, 1);
    // The picture's path is put together from the chest type in lower case and the chest name as
    // given.
    EXPECT_EQ(chest.chestAnimation[1]->Source(), "Chests/animation/rare_Vosk_2");

    // A reset brings back the closed picture and starts the tap count over, so the next tap is
    // number 1 again and the chest could be opened anew.
    chest.ResetChestAnimation();
    EXPECT_EQ(chest.chestAnimation[1]->Source(), "UI/Image_Chest_Closed");
    chest.ChestAnimation(1, [&] { ++finished; });
    EXPECT_EQ(chest.animationIndex, 1);
}

TEST_F(Collection, AChestShopBundleTellsWhatItGuarantees) {
    UpdateUI_ChestShop& shop = *UpdateUI_ChestShop::Reference;
    chestContent bundle{.id = 2, .bundleName = "Brusk"};
    // The first three guaranteed numbers fill the three texts in order, and only 1 takes the
    // singular "Item". The 3 in the name comes from the front of "3_chest".
    shop.UpdateShopChests({bundle}, {{.cost = 60, .bundle = "3_chest", .guaranteed = {0, 1, 2, 3}}});
    EXPECT_THAT(shop.guaranteedTexts[0]->Text(), "x0 Ultra-rare Items+");
    EXPECT_THAT(shop.guaranteedTexts[1]->Text(), "x1 Rare Item+");
    EXPECT_THAT(shop.guaranteedTexts[2]->Text(), "x2 Uncommon Items+");
    EXPECT_EQ(shop.bundleName->Text(), "Brusk CHESTS (3)");
    EXPECT_EQ(shop.cost->Text(), "60");
}

TEST_F(Collection, ADealIsShownWithoutItsPictureWhenThatCannotBeHad) {
    Shop& shop = *Shop::Reference;
    // A cost of 0 makes the deal free and its price read "FREE!". The first deal of the list is
    // the one shown, not the one for 40.
    shop.SetUI({.deal = {{.cost = 0, .url = "http://127.0.0.1:1/deal.png", .title = "Gift"}, {.cost = 40}}});
    EXPECT_EQ(shop.dealsStates->currentState, "Loading");
    EXPECT_TRUE(shop.freeDeal);
    // The deal stays in Loading until the picture has failed, so the text is waited for. The check
    // is fatal because the next line reads the label from whichever state is current.
    ASSERT_TRUE(WaitUntil([&] { return shop.dealsStates->currentState == "ShowText"; }, 2));
    EXPECT_EQ(shop.dealsStates->Object()->Descendant("CostText").As<Label>()->Text(), "FREE!");
}

TEST_F(Collection, TheOlderPanelStaysWithinTheBookAndTellsWhereAnItemIsFound) {
    UpdateUI_ViewItems& panel = *UpdateUI_ViewItems::Reference;
    // The older panel cycles through the category the book shows, so the book is filled first.
    book->ChangeCategory(collectionCategory::Emotes, {"60001"}, {"60000", "60001"});
    panel.ViewItem(1, "60001", true);
    // Index 1 is the last of two items, so a step forward stays on 60001, and five steps back stop
    // at 60000. The panel holds at the ends and does not wrap round.
    panel.CycleViewItem(1);
    EXPECT_EQ(panel.currentId, "60001");
    panel.CycleViewItem(-5);
    EXPECT_EQ(panel.currentId, "60000");
    EXPECT_EQ(panel.states->currentState, "promo");

    // The second argument appears twice in the text, in capitals in the heading and as given in
    // the sentence. The label is read from the first object that belongs to the state.
    panel.SetReason("event", "Event");
    EXPECT_EQ(panel.states->currentState, "chestItem");
    const auto text = panel.states->GetState("chestItem")->goState[0]->Descendant("Text_Reason").As<Label>();
    EXPECT_EQ(text->Text(),
              "EVENT CHEST ITEM: \nThis item can be found in Event chests obtained by playing Raids and Gauntlet");
    // A count of zero empties the label instead of showing a 0.
    panel.SetCardCount(0);
    EXPECT_EQ(panel.countText->Text(), "");
}

}  // namespace
