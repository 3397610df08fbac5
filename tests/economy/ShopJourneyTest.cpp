#include <gmock/gmock.h>

#include "board/bar/InGameItem.h"
#include "catalogue/cards/CardDataBase.h"
#include "catalogue/faces/GameResourceManager.h"
#include "economy/chests/ChestContents.h"
#include "economy/chests/ChestShop.h"
#include "economy/collection/CollectionAsset.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "economy/inventory/Inventory.h"
#include "economy/packs/PlayerOpenPack.h"
#include "economy/powerups/GameMenuState_InGameItems.h"
#include "economy/shop/Shop.h"
#include "economy/store/PieceMealManager.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/SimpleState.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "lobby/emotes/EmoteController.h"
#include "match/state/GameState.h"
#include "net/account/Profile.h"
#include "standin/economy/Expansions.h"
#include "standin/economy/Inventory.h"
#include "standin/economy/ItemCatalogue.h"

using testing::HasSubstr;

namespace {

// The helpers shared by the journeys below. They add no state of their own, so a journey depends
// on the account it prepares and on the screen that its last click left open.
class ShopJourney : public MatchJourney {
protected:
    // The pause comes before the picture, so that a screen which has just been opened has time to
    // settle; the click before it needs no wait of its own.
    void Look(const QString& name) {
        Wait(0.6f);
        Shot(name);
    }
    /// Answers the message window, whose text must hold `question`.
    void Answer(const QString& question, const QString& button) {
        // The window needs a moment to appear after the click that raises it. The second wait,
        // after the button, lets it go again before the caller's next click.
        Wait(0.3f);
        // An expectation and not an assertion: with the wrong question on screen the failure is
        // noted and the button is still pressed, so the journey goes on.
        EXPECT_THAT(WindowText().toStdString(), HasSubstr(question.toStdString()));
        Click("MessageWindow." + button);
        Wait(0.3f);
    }
    // Reads the server's account, not the client's. Name and tier must both match, because chests
    // of one name come in several tiers; a kind that the account has no entry for counts as 0.
    static int ChestsOf(const standin::Account& account, const QString& name, int tier) {
        for (const standin::OwnedChests& chests : account.belongings.chests)
            if (chests.name == name && chests.tier == tier) return chests.amount;
        return 0;
    }
    /// The odds come from the server, whichever info button asks.
    void ExpectOddsFrom(const QString& button) {
        // Counted before the click, so that requests from earlier info buttons in the same journey
        // don't matter: exactly one more must follow from this one.
        const qsizetype asked = Sent("listPercentages").size();
        Click(button);
        // A failed assertion leaves this helper but not the test that called it, so the caller
        // goes on to its next line.
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChestPercentages"; })) << button;
        EXPECT_TRUE(WaitForText("2%")) << button;
        EXPECT_EQ(Sent("listPercentages").size(), asked + 1) << button;
        EXPECT_THAT(Sent("listPercentages").constLast().toStdString(), HasSubstr(R"("chestType":"Common")"));
        // Closing the odds again gives the caller back the screen it was on, with the chest still
        // ready to be tapped.
        Click("Button_Close");
    }
    // One tap on the chest and the time it needs to react. A chest takes three of these to open;
    // the journeys check what holds between the second and the third.
    void TapChest() {
        Click("Button_BuyChest");
        Wait(0.4f);
    }
    /// The quick count of vendor chests.
    static QString Amount() {
        // The label is looked up in the menu's current state, so the vendor's page must be open
        // when this is called.
        return Menu::Reference->menuStates->GetObjectFromCurrentState("amount")->Find<Label>()->Text();
    }
};

// The client is sent a list with two damaged entries while the server keeps its own terms. The
// damaged rarity must drop out without shifting its neighbours, and a single bad count must not
// take the rest of its entry with it.
TEST_F(ShopJourney, ARarityWhoseTermsCannotBeReadIsNotOfferedAndTheOthersKeepTheirOwn) {
    // Enough for the third rarity at 200, which leaves the 300 checked at the end.
    AccountOf().profile.gold = 500;
    SignIn();
    Click("Shop");
    ASSERT_TRUE(WaitForMenu("Shop"));
    Click("Button_ShopChests");
    ASSERT_TRUE(WaitForMenu("ChestShop"));
    // The same list, with the second rarity's terms and the third one's count of rare items not what they hold.
    QString list = R"({"messageId":"shop",)" + json::Write(Shop::Reference->shopData).mid(1);
    // Both texts have to match the written list character by character, since they are searched
    // for as plain text and then replaced.
    const QString second = R"({"cost":120,"bundle":"3_chest","guaranteed":[0,0,1,2]})";
    const QString third = R"({"cost":200,"bundle":"2_chest","guaranteed":[0,1,2,1]})";
    // Replacing a text that isn't there changes nothing, so without this check the journey could
    // go on with an undamaged list.
    ASSERT_TRUE(list.contains(second) && list.contains(third)) << list.toStdString();
    // The second rarity loses its whole entry to a bare string. The third keeps its cost and its
    // bundle, and loses just the count at index 1.
    Push(list.replace(second, R"("uncommon")")
             .replace(third, R"({"cost":200,"bundle":"2_chest","guaranteed":[0,"one",2,1]})"));
    Wait(0.5f);
    // The buttons count from 0: `button_1` is the second rarity, the one without readable terms,
    // and `button_2` is the third.
    EXPECT_FALSE(driver.CanClick("button_1"));
    Click("button_2");
    const UpdateUI_ChestShop& shop = *UpdateUI_ChestShop::Reference;
    // Had the unreadable entry been left out of the list instead of kept as a gap, the third
    // button would no longer show 200, the third rarity's price.
    EXPECT_EQ(shop.cost->Text(), "200");
    // The bundle "2_chest" turns into a title that ends in "CHESTS (2)". What stands before that
    // ending is left open here.
    EXPECT_TRUE(shop.bundleName->Text().endsWith("CHESTS (2)")) << shop.bundleName->Text().toStdString();
    EXPECT_EQ(shop.guaranteedTexts[1]->Text(), "") << "a count that cannot be read says nothing";
    // The count after the unreadable one still goes to its own line: index 2 of [0,"one",2,1] is
    // 2, hence "x2".
    EXPECT_EQ(shop.guaranteedTexts[2]->Text(), "x2 Uncommon Items+");
    Look("chest-shop-unread-rarity");
    // The drop odds go by rarity as well.
    Click("Button_ChestShopOdds");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChestPercentages"; }));
    // The numbers run from ultra rare to common. The word at index 1 blanks the rare text, while
    // 20 and 70 stay with uncommon and common.
    Push(R"({"messageId":"chestPercentages","percentages":[2,"some",20,70]})");
    const UpdateUI_ChestPercentages& odds = *UpdateUI_ChestPercentages::Reference;
    EXPECT_EQ(odds.ultraRareText->Text(), "2%");
    EXPECT_EQ(odds.rareText->Text(), "");
    EXPECT_EQ(odds.uncommonText->Text(), "20%");
    EXPECT_EQ(odds.commonText->Text(), "70%");
    Click("Button_Close");
    Click("Button_Buy_Chest");
    Answer("Do you want to purchase this chest?", "confirmButton");
    // Declining keeps the player in the shop; the purchase itself was settled by the answer
    // before.
    Answer("Would you like to view the chests in your inventory?", "denyButton");
    EXPECT_EQ(AccountOf().profile.gold, 300) << "the chest bought is the one whose price was shown";
}

// Follows a gold chest from the shop to the shelf, onto the counter and open, and then looks at
// the item won. The counts are checked on the server at each step, because the chest is spent at a
// different moment than the vendor's chests are.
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

    // The third rarity costs 200 for a bundle of two, so 500 gold becomes 300 and the shelf gains
    // two chests of tier 2.
    Click("button_2");
    Click("Button_Buy_Chest");
    Answer("Do you want to purchase this chest?", "confirmButton");
    Answer("Would you like to view the chests in your inventory?", "confirmButton");
    ASSERT_TRUE(WaitForMenu("ChestInventory"));
    EXPECT_EQ(account.profile.gold, 300);
    // The server's balance and the client's copy are checked apart: the first shows that the price
    // was taken, the second that the client has heard of it.
    EXPECT_EQ(Profile::Data().gold, 300);
    EXPECT_EQ(ChestsOf(account, "Quillandra", 2), 2);
    Look("chest-inventory");

    // The chest has to be chosen on the shelf first; the contents list and the open button used
    // below act on that choice.
    Click("Chest_Rare");
    Look("chest-selected");
    // The shop has told what such a chest may hold.
    Click("Button_ChestItemList");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChestContents"; }));
    EXPECT_FALSE(UpdateUI_ChestContents::Reference->itemIds.empty());
    Look("chest-inventory-contents");
    Click("Button_Close");
    Click("Button_OpenOneOfMany");
    // Chests from the shelf are opened on the same page as the vendor's, which is why the vendor's
    // own counter is looked at again at the end.
    ASSERT_TRUE(WaitForMenu("SilverShop"));
    // One of the two chests is gone as soon as it lies on the counter, before the first tap.
    // Vendor chests are different: they are paid for on the third tap.
    EXPECT_EQ(ChestsOf(account, "Quillandra", 2), 1);
    Look("chest-on-counter");
    ExpectOddsFrom("Button_ChestOpenOdds");
    // Two taps leave the chest ajar and the third opens it. Asking for the odds just before must
    // not have counted as a tap.
    TapChest();
    TapChest();
    Look("chest-ajar");
    TapChest();
    // Opening runs longer than the pause inside a tap, so the winnings are looked at after a
    // further second and a half.
    Wait(1.5f);
    Look("chest-open");
    EXPECT_EQ(UpdateUI_SilverShop::Reference->stepStates->currentState, "viewItems");
    // What a shelf chest held is kept apart from what vendor chests held, which goes to
    // `openedSilverChestsData`.
    EXPECT_FALSE(UpdateUI_SilverShop::Reference->openedCharacterChestsData.items.empty());

    // What was won can be worn at once.
    const QString won = QString::number(UpdateUI_SilverShop::Reference->itemViewer->itemId);
    // Polled and not checked at once, since the collection may learn of the new item a little
    // after the winnings are on screen.
    ASSERT_TRUE(WaitUntil([&] { return CollectionAsset::IsItemOwned(won); })) << won;
    Click("Button_WonItem");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
    // An emote has a burn button of its own, and the journey does not fix what the chest gives, so
    // either button will do.
    EXPECT_TRUE(WaitUntil([this] { return driver.CanClick("Button_Burn") || driver.CanClick("Button_BurnEmote"); }));
    Look("chest-won-viewer");
    Click("Button_Close");

    // The vendor's own counter starts without the winnings of the shelf.
    Click("Button_Back");
    // Back leads to the shelf, where this chest came from, and not to the main menu.
    ASSERT_TRUE(WaitForMenu("ChestInventory"));
    Click("Button_Back");
    Click("Silver Shop");
    ASSERT_TRUE(WaitForText("(cost per chest: 10)"));
    // The page is the same object as before, so winnings left active from the shelf chest would
    // still show here.
    EXPECT_FALSE(UpdateUI_SilverShop::Reference->wonItemPanel->IsActive());
}

// Equips an avatar, a sleeve and an emote from the collection and then deals a match, to see that
// the choices reach the table. Burning is covered on the way, since the sleeve is owned twice.
TEST_F(ShopJourney, WhatIsEquippedInTheCollectionShowsInTheNextMatch) {
    standin::Account& account = AccountOf();
    // Each pair is an item and its number of copies. The sleeve 20003 needs two: one is burnt, and
    // the last one is then worn.
    account.belongings.items = {{80005, 1}, {20003, 2}, {60020, 1}};
    // Kept from before sign-in, so that the silver gained by burning can be compared with it
    // later.
    const int silver = account.profile.silver;
    SignIn();
    Click("Collection");
    ASSERT_TRUE(WaitForMenu("Collection"));
    Look("collection");

    // The rare avatars follow the seven that everybody has.
    Click("Slot_11");
    // With the first seven in slots 0 to 6, the avatar 80005 is found in slot 11.
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
    Wait(0.5f);
    EXPECT_EQ(requests.count(R"({"inventory":"true","status":"viewItem","itemId":"80005","owned":true})"), 2)
        << "the viewer settles its arrows on the slot, and is then opened on it";
    Look("viewer-avatar");
    Click("Button_Equip");
    // The client's profile is awaited first; once it shows the new avatar, the server's account
    // can be checked without a wait.
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().avatar == 80005; }));
    EXPECT_EQ(account.profile.avatar, 80005);
    Click("Button_Close");

    Click("Tab_Sleeves");
    // A page shows 18 slots, so slot 4 of the second page is index 22 among the sleeves.
    Click("Button_PageRight");
    Look("collection-sleeves");
    Click("Slot_4");
    ASSERT_TRUE(WaitForText("Owned: 2"));
    // With two copies owned the burn goes through without a question. The same button asks when it
    // would take the last one.
    Click("Button_Burn");
    ASSERT_TRUE(WaitForText("Owned: 1"));
    // The journey fixes no price for a burnt sleeve. It wants more silver than before, and the
    // same sum on both sides.
    EXPECT_GT(account.profile.silver, silver);
    EXPECT_EQ(Profile::Data().silver, account.profile.silver);
    // The last copy is not burnt without a question.
    Click("Button_Burn");
    Answer("You only have 1 of this item", "denyButton");
    // Declining must leave the last copy in place, which the equip that follows also relies on.
    EXPECT_EQ(standin::Inventory::CountOf(account, 20003), 1);
    Click("Button_Equip");
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().card_back == 20003; }));
    Look("viewer-sleeve");
    Click("Button_Close");

    // An emote goes into the slot of the wheel that is chosen for it.
    Click("Tab_Emotes");
    // The emote 60020 has index 20: 20 / 18 gives one page to turn and 20 % 18 gives slot 2.
    Click("Button_PageRight");
    Click("Slot_2");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
    Click("Button_EmoteSlot2");
    // The 2 here is the slot on the wheel, counted from 0 and named by the button. It merely
    // happens to equal the slot of the collection page clicked above.
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().emotes.ValueOr(2) == 60020; }));
    EXPECT_EQ(account.profile.emotes.value(2), 60020);
    Look("viewer-emote-slots");
    Click("Button_Close");
    Click("Button_Back");
    ASSERT_TRUE(WaitForMenu("Main"));

    Deal();
    // Index 0 is the player's own seat at the table, for the avatar and the sleeve as for the
    // emotes below.
    EXPECT_EQ(GameState::Reference->avatarIDs.ValueOr(0), 80005);
    EXPECT_EQ(GameState::Reference->cardBackIDs.ValueOr(0), 20003);
    Look("match-with-equipment");

    // The emote waits in its slot of the match's wheel, and is the one that the others see.
    Click("Seat 0");
    const Ref<SceneObject> slot = EmoteController::Reference->myEmotes.ValueOr(2);
    // Stops the journey before the empty slot would be used for its picture and its position.
    ASSERT_TRUE(slot);
    EXPECT_EQ(Picture::Of(slot)->Source(), "Emotes/60020");
    Look("match-emote-wheel");
    // The slot is held as an object and not known by a name, so it is clicked at its centre on the
    // screen.
    driver.Click(Driver::CentreOf(slot.Get()));
    const Ref<Picture> bubble = EmoteController::Reference->receivedEmotes.ValueOr(0);
    // The bubble becomes live once the emote has come in for seat 0, so its picture is read after
    // that.
    ASSERT_TRUE(WaitUntil([&] { return bubble->IsLive(); }));
    EXPECT_EQ(bubble->Source(), "Emotes/60020");
}

// The same road from the collection to the match for four more kinds of item. They end up in
// different places there: the playmat and the frame in the match state, the effect with the
// resources and the card art with the inventory.
TEST_F(ShopJourney, APlaymatAFrameAnEffectAndRareArtAreWornInTheNextMatch) {
    standin::Account& account = AccountOf();
    account.belongings.items = {{30004, 1}, {90003, 1}, {120002, 1}, {50001, 1}};
    SignIn();
    Click("Collection");
    ASSERT_TRUE(WaitForMenu("Collection"));
    // Equips one item by its id, wherever it lies on its tab. The caller passes the test for it
    // being worn, as each kind has its own field in the profile.
    const auto wear = [&](const QString& tab, const QString& id, const std::function<bool()>& worn) {
        Click(tab);
        // Despite its name, the list holds owned items too: each id looked up here belongs to the
        // account.
        const int index = UpdateUI_Collection::Reference->notOwnedItems.IndexOf(id);
        // Leaves this function alone when the id is missing; the checks of the worn items further
        // down would then fail as well.
        ASSERT_GE(index, 0) << id;
        // Turns to the page first, then picks the slot on it: index 22 would mean one turn and
        // slot 4.
        for (int page = 0; page < index / 18; ++page) Click("Button_PageRight");
        Click(QString("Slot_%1").arg(index % 18));
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
        Click("Button_Equip");
        ASSERT_TRUE(WaitUntil(worn)) << id;
        // The viewer has to be closed before the next call, which starts by clicking a tab behind
        // it.
        Click("Button_Close");
    };
    wear("Tab_Playmats", "30004", [] { return Profile::Data().game_board == 30004; });
    wear("Tab_Frames", "90003", [] { return Profile::Data().avatarFrames == 90003; });
    wear("Tab_AttackFX", "120002", [] { return Profile::Data().attackEffects == 120002; });
    // Card art is a set and not a single choice, so the check is for membership and not for
    // equality.
    wear("Tab_RareCards", "50001", [] { return Profile::Data().equippedCards.Contains(50001); });
    EXPECT_EQ(account.profile.game_board, 30004);
    EXPECT_TRUE(account.profile.equippedCards.contains(50001));
    Look("collection-worn");
    Click("Button_Back");
    ASSERT_TRUE(WaitForMenu("Main"));

    Deal();
    // Seat 0 again: each of these lists is indexed by player.
    EXPECT_EQ(GameState::Reference->gameBoardIDs.ValueOr(0), 30004);
    EXPECT_EQ(GameState::Reference->avatarFrameIDs.ValueOr(0), 90003);
    EXPECT_EQ(GameResourceManager::Reference->attackEffectsList.ValueOr(0), 120002);
    EXPECT_TRUE(Inventory::Reference->IsEquippedAllPlayers("50001", 0));
    Look("match-worn");
}

// The question must come while another playmat is worn, change nothing when declined, and not come
// again when the default is on already.
TEST_F(ShopJourney, TheOlderListPutsBackTheDefaultPlaymatOnceAsked) {
    standin::Account& account = AccountOf();
    account.belongings.items = {{30004, 1}};
    // Wearing 30004 from the start gives the default something to replace.
    account.profile.game_board = 30004;
    SignIn();
    // Only the scene leads to the older panels.
    Menu::Reference->OpenModal("BuyItem");
    Look("older-panels");
    Click("Cell_DefaultPlaymat");
    Answer("Do you want to equip this gameboard and use it in game?", "denyButton");
    // A declined question leaves the server's account as it was; the cell can then be clicked
    // again for the real change.
    EXPECT_EQ(account.profile.game_board, 30004);
    Click("Cell_DefaultPlaymat");
    Answer("Do you want to equip this gameboard and use it in game?", "confirmButton");
    // The default playmat is 30000, an item that the account was not given above and can wear all
    // the same.
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().game_board == 30000; }));
    EXPECT_EQ(account.profile.game_board, 30000);
    // Once worn, it asks no more.
    Click("Cell_DefaultPlaymat");
    // Time for a window to show up, as checking at once would also pass for one that is merely
    // late.
    Wait(0.3f);
    EXPECT_EQ(WindowText(), "");
}

// Covers the limit of 50 on the counter and the moment of payment, and then the limit that the
// purse sets.
TEST_F(ShopJourney, FiftyVendorChestsAreBoughtForSilverOnTheThirdTap) {
    standin::Account& account = AccountOf();
    // 50 chests at 10 silver cost 500, which leaves 120. That in turn pays for exactly 12 more,
    // the number used at the end.
    account.profile.silver = 620;
    SignIn();
    Click("Silver Shop");
    ASSERT_TRUE(WaitForText("(cost per chest: 10)"));
    Look("vendor");
    ExpectOddsFrom("Button_VendorOdds");
    // The count starts at 0, so 49 clicks make 49 chests and bring up no window yet.
    for (int i = 0; i < 49; ++i) Click("Button_MoreChests");
    EXPECT_TRUE(driver.Shows("(49x chests)"));
    Click("Button_MoreChests");
    // The notice comes with the fiftieth click and again with the one after it. The count ends at
    // 50, so the extra click adds nothing.
    Answer("You can only buy a maximum of 50 chests at one time", "oneButton");
    Click("Button_MoreChests");
    Answer("You can only buy a maximum of 50 chests at one time", "oneButton");
    EXPECT_TRUE(driver.Shows("(50x chests)"));
    EXPECT_TRUE(driver.Shows("500"));

    TapChest();
    TapChest();
    // Nothing is bought before the chest is open.
    EXPECT_EQ(account.profile.silver, 620);
    // The third tap opens the chests and pays for all 50 at once: 620 becomes 120 on the server,
    // and the client follows.
    TapChest();
    ASSERT_TRUE(WaitUntil([&] { return account.profile.silver == 120; }));
    ASSERT_TRUE(WaitUntil([] { return UpdateUI_SilverShop::Reference->stepStates->currentState == "viewItems"; }));
    // Fifty chests give fifty items, one from each.
    EXPECT_EQ(UpdateUI_SilverShop::Reference->openedSilverChestsData.items.size(), 50);
    EXPECT_EQ(Profile::Data().silver, 120);
    Look("vendor-won");

    // Too little silver for the next chest leaves the count where it is.
    Click("Button_OpenMore");
    // The count starts afresh. Twelve clicks use up the 120 silver, and the thirteenth asks for
    // 130 and brings the notice instead.
    for (int i = 0; i < 13; ++i) Click("Button_MoreChests");
    Answer("You need more silver to add more chests", "oneButton");
    EXPECT_TRUE(driver.Shows("(12x chests)"));
}

// The quick count buys without the three taps, and the purse is not checked until the server
// answers. A refused purchase comes first, then one that can be paid for.
TEST_F(ShopJourney, VendorChestsAreBoughtAtOnceByTheQuickCount) {
    standin::Account& account = AccountOf();
    // Between the price of four chests and that of five, so a count of five is refused with 50
    // silver asked.
    account.profile.silver = 45;
    SignIn();
    Click("Silver Shop");
    ASSERT_TRUE(WaitForText("(cost per chest: 10)"));
    Click("Button_QuickFewer");
    // Fewer than none is not possible: the click at 0 leaves the count at 0.
    EXPECT_EQ(Amount(), "0");
    for (int i = 0; i < 5; ++i) Click("Button_QuickMore");
    EXPECT_EQ(Amount(), "5");
    Look("vendor-quick");

    // The count does not look at the purse; the server does, and a refusal costs nothing.
    Click("Button_QuickBuy");
    Answer("That costs 50 silver", "oneButton");
    EXPECT_EQ(account.profile.silver, 45);
    // The client must not have taken the price off in advance; its silver is still 45 after the
    // refusal.
    EXPECT_EQ(Profile::Data().silver, 45);

    // The refusal keeps the count at five. Two clicks down make three chests, and 45 - 30 leaves
    // 15 silver.
    Click("Button_QuickFewer");
    Click("Button_QuickFewer");
    EXPECT_EQ(Amount(), "3");
    Click("Button_QuickBuy");
    // The page goes straight to the winnings, with no chest to be tapped.
    ASSERT_TRUE(WaitUntil([] { return UpdateUI_SilverShop::Reference->stepStates->currentState == "viewItems"; }));
    EXPECT_EQ(account.profile.silver, 15);
    EXPECT_EQ(Profile::Data().silver, 15);
    EXPECT_EQ(UpdateUI_SilverShop::Reference->openedSilverChestsData.items.size(), 3);
    Look("vendor-quick-won");
}

// Follows the account's one bronze pack from the list through the taps to the reveal and back.
TEST_F(ShopJourney, APackIsTappedOpenAndItsItemJoinsTheCollection) {
    standin::Account& account = AccountOf();
    // The numbers are counted by kind: bronze comes first and gold last.
    account.belongings.packs = {1, 0, 0};
    SignIn();
    Click("Shop");
    ASSERT_TRUE(WaitForMenu("Shop"));
    Click("Button_ShopPacks");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "BuyPacks"; }));
    // The number beside the pack shows that the client has the counts, which the click on the pack
    // relies on.
    ASSERT_TRUE(WaitForText("x1"));
    Look("packs");
    Click("Button_BronzePack");
    ASSERT_TRUE(WaitUntil([] { return PlayerOpenPack::Reference->packMenuStates->currentState == "PlayerOpenPack"; }));
    // The pack is spent when it is brought up, before the first tap on it.
    EXPECT_EQ(account.belongings.packs.value(0), 0);
    Look("pack-closed");
    // Four taps open the pack; the item and its rarity show after the further second below.
    for (int tap = 0; tap < 4; ++tap) {
        Click("Button_Pack");
        Wait(0.3f);
    }
    Wait(1);
    EXPECT_TRUE(PlayerOpenPack::Reference->revealedItem->IsActive());
    EXPECT_TRUE(PlayerOpenPack::Reference->rarityGroup->IsActive());
    Look("pack-open");
    // Without a pack of that kind left there is none to open next.
    EXPECT_FALSE(PlayerOpenPack::Reference->openAnotherPackButton->IsActive());
    Click("Button_PackDone");
    // Done leads back to the list, where the bronze pack has none left and can't be clicked.
    EXPECT_EQ(PlayerOpenPack::Reference->packMenuStates->currentState, "OpenPacks");
    EXPECT_FALSE(driver.CanClick("Button_BronzePack"));
}

// Two packs of one kind are opened in a row without going back to the list between them.
TEST_F(ShopJourney, AnotherPackOfTheSameKindOpensFromTheReveal) {
    standin::Account& account = AccountOf();
    // Two gold packs: one to open from the list and one to open from the reveal.
    account.belongings.packs = {0, 0, 2};
    SignIn();
    Click("Shop");
    Click("Button_ShopPacks");
    ASSERT_TRUE(WaitForText("x2"));
    Click("Button_GoldPack");
    ASSERT_TRUE(WaitUntil([] { return PlayerOpenPack::Reference->packMenuStates->currentState == "PlayerOpenPack"; }));
    EXPECT_EQ(PlayerOpenPack::Reference->openAnotherPackText->Text(), "Open Another Gold Pack");
    for (int tap = 0; tap < 4; ++tap) Click("Button_Pack");
    Click("Button_OpenAnother");
    // The menu is already in the state awaited next, so that state alone could still be the first
    // pack's. The server's count is awaited first, as it drops to 0 when the second pack is taken.
    ASSERT_TRUE(WaitUntil([&] { return account.belongings.packs.value(2) == 0; }));
    ASSERT_TRUE(WaitUntil([] { return PlayerOpenPack::Reference->packMenuStates->currentState == "PlayerOpenPack"; }));
    for (int tap = 0; tap < 4; ++tap) Click("Button_Pack");
    Wait(1);
    EXPECT_TRUE(PlayerOpenPack::Reference->revealedItem->IsActive());
    // Both packs are used up, so the reveal of the second must not offer a third.
    EXPECT_FALSE(PlayerOpenPack::Reference->openAnotherPackButton->IsActive());
    Look("gold-pack-open");
}

// Buys one hero, checks that the shelf knows it after a fresh visit, and then tries another
// without the gold for it.
TEST_F(ShopJourney, AHeroIsBoughtPieceByPieceAndIsOwnedAfterwards) {
    standin::Account& account = AccountOf();
    // One hero costs 30, which leaves 70.
    account.profile.gold = 100;
    SignIn();
    Click("Shop");
    ASSERT_TRUE(WaitForMenu("Shop"));
    Click("Button_ShopExpansions");
    ASSERT_TRUE(WaitForMenu("Expansions"));
    Wait(0.5f);
    Look("expansions");

    // The first hero on the shelf that is for sale.
    Ref<SceneObject> offer;
    QString hero;
    for (const auto& cell : PieceMealManager::Reference->expansionCells) {
        // The title on the cell is the key for the card data as well. `hero` holds the title of
        // the cell last looked at, so it belongs to the offer because the loop stops there.
        hero = cell->Descendant("Title").As<Label>()->Text();
        const Character* character = CardDataBase::GetHero(hero);
        // Cells whose title is not found, that show something other than a hero, or whose hero is
        // owned already are passed over.
        if (character && character->cardType == cardType::Hero && !character->owned) {
            offer = cell;
            break;
        }
    }
    ASSERT_TRUE(offer);
    // The cells share the names of their parts, so the button is found inside the chosen cell and
    // clicked at its centre.
    driver.Click(Driver::CentreOf(offer->Descendant("ViewContents")));
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "BuyHero"; }));
    ASSERT_TRUE(WaitForText("30"));
    Look("buy-hero");
    // The shelf's cells have a part called `BuyButtonGold` as well; searching below the dialog
    // picks the one that belongs to it.
    const auto modal = Menu::Reference->modalStates->GetState("BuyHero")->goState[0];
    driver.Click(Driver::CentreOf(modal->Descendant("BuyButtonGold")));
    Answer("Buy the " + hero + " expansion for 30 gold?", "confirmButton");
    ASSERT_TRUE(WaitForText("Purchase Successful!"));
    EXPECT_EQ(account.profile.gold, 70);
    EXPECT_TRUE(standin::Expansions::Owns(account, hero));
    Click("MessageWindow.oneButton");

    // The shelf shows it as owned from the next list on.
    Click("Button_Back");
    // Leaving for the shop and coming back makes the client ask for the list again.
    ASSERT_TRUE(WaitForMenu("Shop"));
    Click("Button_ShopExpansions");
    ASSERT_TRUE(WaitForMenu("Expansions"));
    Wait(0.5f);
    EXPECT_EQ(CardDataBase::GetHero(hero)->owned, 1);

    // What cannot be afforded is refused, and changes nothing.
    account.profile.gold = 10;
    // Changing the account tells the client nothing, so the new balance is pushed to it. Both
    // sides then agree on 10 gold.
    Push(R"({"messageId":"goldUpdate","goldUpdate":10})");
    for (const auto& cell : PieceMealManager::Reference->expansionCells) {
        const Character* character = CardDataBase::GetHero(cell->Descendant("Title").As<Label>()->Text());
        // The hero just bought counts as owned by now and is skipped, so the refusal is tried on
        // another one.
        if (!character || character->cardType != cardType::Hero || character->owned) continue;
        // This time the purchase starts from the cell itself, without opening the hero's dialog
        // first.
        driver.Click(Driver::CentreOf(cell->Descendant("BuyButtonGold")));
        Wait(0.3f);
        Click("MessageWindow.confirmButton");
        ASSERT_TRUE(WaitForText("Not Enough Gold"));
        // One refusal is enough. The message window is still open, and the next cell would be
        // clicked behind it.
        break;
    }
    EXPECT_EQ(account.profile.gold, 10);
    EXPECT_EQ(Profile::Data().gold, 10);
    Look("refused");
}

// The dialog of a mastermind shows pictures of other cards: its schemes and the villains it leads.
TEST_F(ShopJourney, AMastermindOfferShowsItsSchemesAndTheVillainsItLeads) {
    SignIn();
    Click("Shop");
    Click("Button_ShopExpansions");
    ASSERT_TRUE(WaitForMenu("Expansions"));
    Wait(0.5f);
    Ref<SceneObject> offer;
    for (const auto& cell : PieceMealManager::Reference->expansionCells) {
        const Character* character = CardDataBase::GetHero(cell->Descendant("Title").As<Label>()->Text());
        // Ownership plays no part here, as the journey looks at the dialog and buys nothing.
        if (character && character->cardType == cardType::Mastermind) {
            offer = cell;
            break;
        }
    }
    ASSERT_TRUE(offer);
    driver.Click(Driver::CentreOf(offer->Descendant("ViewContents")));
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "BuyMasterMind"; }));
    const auto modal = Menu::Reference->modalStates->GetState("BuyMasterMind")->goState[0];
    // The first and a later place of each group: a list that breaks off early would leave the
    // later place without a picture.
    for (const QString part : {"Scheme0", "Scheme1", "Villain0", "Villain3"}) {
        const Ref<SceneObject> picture = modal->Descendant(part);
        // Tells a missing part from a hidden one, which the next line checks.
        ASSERT_TRUE(picture) << part.toStdString();
        EXPECT_TRUE(picture->IsActive()) << part.toStdString();
        EXPECT_THAT(Picture::Of(picture)->Source().toStdString(), testing::StartsWith("RareThumbnails/"))
            << part.toStdString();
    }
    Look("buy-mastermind");
}

// The amount to play runs from one to the number owned. The journey uses up one kind and then
// looks at an empty kind and at one with a single copy.
TEST_F(ShopJourney, APowerUpIsUsedInAMatchAfterAQuestion) {
    standin::Account& account = AccountOf();
    account.profile.plusOneAttack = 2;
    account.profile.newHand = 1;
    // The match is set up when it is dealt, so the change has to be in place before `Deal`.
    rig = [](standin::MatchSetup& setup) { setup.powerUps = true; };
    SignIn();
    Deal();
    // Read anew with each call, since the label changes with the choice and the amount.
    const auto useText = [] { return GameMenuState_InGameItems::Reference->useText->Text(); };
    Click("Button_PowerUps");
    Look("power-ups");
    const auto outline = [] { return GameMenuState_InGameItems::Reference->buttonOutline->Color(); };
    // The amount starts at 1 although two are owned. The white outline goes with a kind that can
    // be played and turns gray at none.
    EXPECT_EQ(useText(), "PLAY x1");
    EXPECT_EQ(outline(), QColor(Qt::white));
    EXPECT_TRUE(GameMenuState_InGameItems::Reference->chooseAmountState->isOn);
    EXPECT_FALSE(driver.CanClick("Button_Fewer"));
    Click("Button_More");
    EXPECT_EQ(useText(), "PLAY x2");
    // Two are owned, so the amount can't go past 2.
    EXPECT_FALSE(driver.CanClick("Button_More"));
    Click("Button_UsePowerUp");
    Answer("Do you want to use 2 Power Ups?", "confirmButton");
    ASSERT_TRUE(WaitUntil([] { return Profile::Data().plusOneAttack == 0; }));
    EXPECT_EQ(account.profile.plusOneAttack, 0);
    Look("power-up-used");
    // The menu shows the new counts when it opens again.
    Click("Button_PowerUps");
    Wait(0.3f);
    // The menu opens on a kind that can still be played once. 7001, chosen next, has none left and
    // shows x0.
    EXPECT_EQ(useText(), "PLAY x1");
    Click("PowerUp 7001");
    EXPECT_EQ(useText(), "PLAY x0");
    EXPECT_EQ(outline(), QColor(Qt::gray));
    Look("power-up-none-left");
    EXPECT_FALSE(driver.CanClick("Button_UsePowerUp"));
    Click("PowerUp 7004");
    EXPECT_EQ(useText(), "PLAY x1");
    // With a single copy the lowest amount is also the highest, so there is nothing to add.
    EXPECT_FALSE(driver.CanClick("Button_More"));
}

// A walk through the screens that the other journeys pass by, mostly to see that each opens and
// closes again. Each step starts from the screen that the last one left, so the order of the
// clicks matters.
TEST_F(ShopJourney, EveryPageAndModalOfTheShopsOpens) {
    standin::Account& account = AccountOf();
    // Three copies of the playmat give the burning of extras something to take; the others are
    // there for the viewer.
    account.belongings.items = {{30004, 3}, {60010, 1}, {90003, 1}, {120002, 1}};
    account.belongings.coupons = {{"TSRN-1234-5678-9012", 100002}};
    SignIn();
    Click("Shop");
    Click("Button_ShopDeals");
    ASSERT_TRUE(WaitForMenu("Deals"));
    Look("deals");
    Click("Button_ClaimDeal");
    Answer("claim this free deal", "confirmButton");
    Look("deal-taken");
    Click("MessageWindow.oneButton");
    Click("Button_Back");

    Click("Button_ShopChests");
    ASSERT_TRUE(WaitForMenu("ChestShop"));
    Click("Button_ViewContents");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChestContents"; }));
    Look("chest-contents");
    Click("Button_Close");
    Click("Button_ChestShopOdds");
    ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChestPercentages"; }));
    EXPECT_TRUE(driver.Shows("2%"));
    Look("chest-odds");
    Click("Button_Close");
    Click("Button_Back");

    Click("Button_ShopPacks");
    Click("Button_Codes");
    ASSERT_TRUE(WaitForText("TSRN-1234-5678-9012"));
    Look("codes");
    Click("Button_Close");
    Click("Button_Back");

    Click("Collection");
    ASSERT_TRUE(WaitForMenu("Collection"));
    // Taken just before the burn, so that the difference is what the burn alone brought in.
    const int silver = account.profile.silver;
    Click("Button_BurnExcess");
    Answer("Do you want to burn ALL your extra Skins", "confirmButton");
    ASSERT_TRUE(WaitForText("Burn excess SUCCESS!"));
    // The sum in the message is compared with what the server has added, without fixing the price
    // of an item here.
    EXPECT_TRUE(driver.Shows(QString("You got %1 silver!").arg(account.profile.silver - silver)));
    // Extras are the copies beyond the first: of three playmats one stays.
    EXPECT_EQ(standin::Inventory::CountOf(account, 30004), 1);
    Click("MessageWindow.oneButton");
    // The first entry names its type, which lets the ones after it be written as plain braces.
    for (const auto& [tab, slot, shot] : {std::tuple{"Tab_Playmats", "Slot_4", "viewer-playmat"},
                                          {"Tab_Emotes", "Slot_10", "viewer-emote"},
                                          {"Tab_Frames", "Slot_3", "viewer-frame"},
                                          {"Tab_Frames", "Slot_0", "viewer-prestige-frame"},
                                          {"Tab_AttackFX", "Slot_2", "viewer-effect"},
                                          {"Tab_UltraRareCards", "Slot_0", "viewer-ultra-rare"},
                                          {"Tab_Physical", "Slot_1", "viewer-physical"}}) {
        Click(tab);
        // Each stop gives two pictures, one of the page and one of the viewer: "viewer-frame" also
        // names "book-frame".
        Look(QString(shot).replace("viewer", "book"));
        Click(slot);
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
        Look(shot);
        Click("Button_Close");
    }

    // An item that is not owned leads to the chest that holds it, and the viewer stays closed behind it.
    int wanted = 0;
    // Looks for the first emote whose chest is sold in the shop. The loop ends on the first hit,
    // and `wanted` stays 0 until then.
    for (int id = 60006; id < 60049 && !wanted; ++id)
        if (standin::kShopChests.contains(standin::FindItem(id)->chest)) wanted = id;
    Click("Tab_Emotes");
    // The emotes lie in the order of their ids from 60000, so 60006 would be slot 6 of the first
    // page.
    const int index = wanted - 60000;
    for (int page = 0; page < index / 18; ++page) Click("Button_PageRight");
    Click(QString("Slot_%1").arg(index % 18));
    ASSERT_TRUE(WaitForText(standin::FindItem(wanted)->chest + " chests"));
    Look("viewer-not-owned");
    // Leaves the collection for the chest shop straight from the open viewer.
    Click("Button_GoThere");
    ASSERT_TRUE(WaitForMenu("ChestShop"));
    Click("Button_Back");
    Click("Button_ShopChests");
    ASSERT_TRUE(WaitForMenu("ChestShop"));
    Click("Button_Back");
    Click("Button_Back");
    Click("Chests");
    ASSERT_TRUE(WaitForMenu("ChestInventory"));
    Wait(0.5f);
    // Checked after several pages back and forth, as a viewer left open behind them would turn up
    // here.
    EXPECT_EQ(CurrentModal(), "");
    // A third place that asks for the odds, after the counter with a shelf chest on it and the
    // vendor's page.
    ExpectOddsFrom("Button_ChestOdds");
}

}  // namespace
