// What the book, the viewer, the chests, the packs and the stores ask the master server for, road by road.

#include "catalogue/cards/CardDataBase.h"
#include "devtools/console/Driver.h"
#include "economy/chests/ChestContents.h"
#include "economy/older/OlderItemPanels.h"
#include "economy/store/PieceMealManager.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "journeys/RequestRows.h"
#include "standin/economy/Inventory.h"
#include "standin/economy/ItemCatalogue.h"

namespace {

using EconomyRequestsTest = RequestRows;

// A row gives its name, a preparation, the action, the requests expected from it, and then the
// menu, modal or text that should follow. The rows run in order on one signed-in account: one with
// nullptr for its preparation goes on from the screen the row before it left, as the bronze pack
// does after the packs' door. Moving or removing a row can therefore break the next.
TEST_F(EconomyRequestsTest, EachRoadAsksForWhatItDoes) {
    // The belongings are set before signing in, so that the first inventory already holds them.
    // Three copies of sleeve 20003 let one be burnt and still leave the "Owned: 2" that the row
    // looks for.
    AccountOf().belongings.items = {{80005, 1}, {20003, 3}};
    SignIn();
    // Calling open only makes the preparation, which runs when its row's turn comes. The menu name
    // is captured by value because the parameter is gone by then.
    const auto open = [](const QString& menu) {
        return [menu] {
            // A message or modal left by an earlier row would lie over the new menu, so both are
            // closed before it opens.
            MessageWindow::Reference->CloseWindow();
            Menu::Reference->CloseModals();
            Menu::Reference->OpenMenu(menu);
        };
    };
    // Makes a preparation that ends with the item viewer open on the item in the given slot. Like
    // open, it copies its arguments, as it runs long after they have gone out of scope.
    const auto toViewer = [this](const QString& tab, const QString& slot) {
        return [this, tab, slot] {
            // The viewer's own close lets go of its item, which an inventory would otherwise open it on again.
            if (CurrentModal() == "ItemViewer") Click("Button_Close");
            Menu::Reference->OpenMenu(Strings::menu_Collection);
            Click(tab);
            // The sleeve that the row burns lies past the first two pages, so the book is turned
            // once before the slot is clicked.
            if (tab == "Tab_Sleeves") Click("Button_PageRight");
            Click(slot);
            // A fatal assertion leaves only the function it stands in, here the lambda. It records
            // the failure but does not by itself end the test.
            ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
        };
    };
    // The flags and ids are spelt differently from road to road: chestId is a bare number here but
    // a quoted one when a chest is bought, and some requests send "true" in quotes. openAll is 0
    // for a single chest and 1 for all of a kind.
    const QString chest =
        QString(R"({"inventory":true,"status":"openChests","chestId":%1,"chestType":"Uncommon","openAll":0})")
            .arg(standin::Inventory::ChestId("Quillandra"));
    ExpectAll({
        {"equipping a rare avatar",
         toViewer("Tab_Avatars", "Slot_11"),
         ClickOn("Button_Equip"),
         {R"({"inventory":true,"status":"equip","itemId":80005,"index":-1,"category":8})"}},
        {"burning one of three sleeves",
         toViewer("Tab_Sleeves", "Slot_4"),
         ClickOn("Button_Burn"),
         {R"({"inventory":"true","status":"burnItem","itemId":20003,"count":1})"},
         {},
         {},
         {},
         "Owned: 2"},
        {"an avatar's way to the campaign that awards it",
         toViewer("Tab_Avatars", "Slot_12"),
         ClickOn("Button_GoThere"),
         {kCampaignSetup},
         {},
         "Campaign",
         ""},
        {"an emote's way to the chests that hold it",
         toViewer("Tab_Emotes", "Slot_10"),
         ClickOn("Button_GoThere"),
         {kShopList},
         {},
         "ChestShop",
         ""},
        {"burning every spare",
         open(Strings::menu_Collection),
         [this] {
             // Opening the collection asks for an inventory, whose answer can raise the viewer
             // again on an item it still holds. It would then cover the button, so it is closed
             // first.
             if (CurrentModal() == "ItemViewer") Click("Button_Close");
             Click("Button_BurnExcess");
             Click("MessageWindow.confirmButton");
         },
         {R"({"inventory":"true","status":"burnAll"})"},
         {},
         {},
         {},
         "Burn excess SUCCESS!"},
        {"the chests' way to the shop",
         open(Strings::menu_ChestInventory),
         ClickOn("Button_ToChestShop"),
         {kShopList},
         {},
         "ChestShop"},
        {"opening the one chest",
         open(Strings::menu_ChestInventory),
         [this] {
             // The chest is selected before the button is used, since the selection decides which
             // way of opening is offered: a single chest gets Button_OpenOne.
             Click("Chest_Uncommon");
             Click("Button_OpenOne");
         },
         {chest},
         {},
         "SilverShop"},
        {"the packs' door", open(Strings::menu_Shop), ClickOn("Button_ShopPacks"), {kInventory}, {}, {}, "BuyPacks"},
        {"opening a bronze pack",
         nullptr,
         ClickOn("Button_BronzePack"),
         {R"({"inventory":true,"status":"openPacks","packType":"bronze_pack"})"}},
        {"another pack of the kind",
         [this] {
             // The pack opened by the row before is tapped through first; only then is the button
             // for another pack clicked.
             for (int tap = 0; tap < 4; ++tap) Click("Button_Pack");
         },
         ClickOn("PlayerOpenPack.openAnotherPackButton"),
         {R"({"inventory":true,"status":"openPacks","packType":"bronze_pack"})"}},
        {"the silver shop",
         open(Strings::menu_Main),
         ClickOn("ButtonManager_MainMenu.silverShopButton"),
         {R"({"newShop":true,"status":"listPellams"})"},
         {},
         "SilverShop"},
        {"a hero's offer",
         nullptr,
         [] { PieceMealManager::Reference->BuyHero(CardDataBase::GetCharacter("Sorrelin")); },
         {R"({"newShop":"true","status":"listExpansions"})"},
         {},
         {},
         "BuyHero"},
    });
}

/// The slots of the book's two facing pages.
constexpr int kSlotsShown = 18;

/// A slot of the book's first two pages that shows an item of `category` from `chest`.
QString SlotOf(int category, const QString& chest, int firstId) {
    // The slot is worked out from the id alone: with firstId 60000, item 60004 is in Slot_4, and
    // 60018 would be index 18, past the last slot, and is passed over. This holds only while the
    // category's ids run without gaps from firstId in the order the book shows them. The first
    // match is returned.
    for (const standin::Item& item : standin::Items()) {
        const int index = item.id - firstId;
        if (item.category == category && item.chest == chest && index >= 0 && index < kSlotsShown)
            return "Slot_" + QString::number(index);
    }
    // An empty name means that nothing suitable is on the first two pages, and the caller has to
    // check for it.
    return {};
}

// The rows are split over two tables because the second needs the mastermind that the first one
// finds. As above, the rows of a table build on each other.
TEST_F(EconomyRequestsTest, TheShopsAskForWhatTheyDo) {
    standin::Account& account = AccountOf();
    // Gold and silver are put on the account before signing in, so that the purchases below can be
    // paid for.
    account.profile.gold = 2000;
    account.profile.silver = 500;
    const standin::Item* rareArt = nullptr;
    for (const standin::Item& item : standin::Items()) {
        // Only the first rare art is kept, though the loop runs on to the end. Its address is used
        // long after the loop, so Items() has to hand out a list that lasts.
        if (item.category == standin::kRareArt && !rareArt) rareArt = &item;
    }
    ASSERT_TRUE(rareArt);
    // Owning the rare art is what lets the viewer offer Button_Equip and makes its request say
    // "owned":true.
    account.belongings.items = {{rareArt->id, 1}};
    SignIn();
    const QString vendorEmote = SlotOf(standin::kEmote, standin::kVendorChest, 60000);
    // Checked here because two things depend on it: the slot that the vendor row clicks, and with
    // it the way to the silver shop, where the next two rows carry on.
    ASSERT_FALSE(vendorEmote.isEmpty());
    const Character* sorrelin = CardDataBase::GetCharacter("Sorrelin");
    // The hero's itemId is read while the table is being built, before a single row runs, so a
    // null has to stop the test here.
    ASSERT_TRUE(sorrelin);

    // Makes a preparation that goes into the shop through one of its doors and waits for the menu
    // behind it. The viewer is closed by its own button, as in toViewer, and not just by
    // CloseModals.
    const auto page = [this](const QString& door, const QString& menu) {
        return [this, door, menu] {
            if (CurrentModal() == "ItemViewer") Click("Button_Close");
            MessageWindow::Reference->CloseWindow();
            Menu::Reference->CloseModals();
            Menu::Reference->OpenMenu(Strings::menu_Shop);
            Click(door);
            ASSERT_TRUE(WaitForMenu(menu));
        };
    };
    const auto emote = [this](const QString& slot) {
        return [this, slot] {
            if (CurrentModal() == "ItemViewer") Click("Button_Close");
            Menu::Reference->CloseModals();
            Menu::Reference->OpenMenu(Strings::menu_Collection);
            Click("Tab_Emotes");
            Click(slot);
            ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
            // The viewer is already the current modal at this point; it gets another half second
            // before the row clicks one of its buttons.
            Wait(0.5f);
        };
    };
    // A chest opens on the third tap. The pauses leave time for each tap to be shown, and the
    // longer one at the end for the opening itself: 3 x 0.4 + 1.5 = 2.7 seconds in all.
    const auto tapChestOpen = [this] {
        for (int tap = 0; tap < 3; ++tap) {
            Click("Button_BuyChest");
            Wait(0.4f);
        }
        Wait(1.5f);
    };
    // Finds a store cell by its title. It must be called from a row's action, once the page is
    // open, because the cells are looked through at the moment of the call.
    const auto offer = [](const QString& title) {
        for (const auto& cell : PieceMealManager::Reference->expansionCells) {
            if (cell->Descendant("Title").As<Label>()->Text() == title) return cell;
        }
        // A null Ref stands for no such offer. Its type is written out because every return of a
        // lambda without a declared type must have the same one.
        return Ref<SceneObject>();
    };
    const auto mastermindOffer = [] {
        for (const auto& cell : PieceMealManager::Reference->expansionCells) {
            // GetHero can give null for a title that is not a hero's, so the pointer is tested
            // before its cardType is read.
            const Character* character = CardDataBase::GetHero(cell->Descendant("Title").As<Label>()->Text());
            if (character && character->cardType == cardType::Mastermind) return std::pair(cell, character);
        }
        // The cast is needed: a bare nullptr would make a pair of another type than the return in
        // the loop, and the lambda would not compile.
        return std::pair(Ref<SceneObject>(), (const Character*)nullptr);
    };
    // Looks for a part only below the given modal's own object. Names such as BuyButtonGold also
    // occur in the store's cells, so a search by name alone could find the wrong button.
    const auto modalPart = [](const QString& modal, const QString& part) {
        return Menu::Reference->modalStates->GetState(modal)->goState[0]->Descendant(part);
    };
    // Stays null until the last row of the first table fills it in through its capture by
    // reference.
    const Character* mastermind = nullptr;
    const QString art = QString::number(rareArt->id);
    // The book, the chests' contents and the vendor's list all open the viewer alike, and so ask twice.
    const auto viewTwice = [](const standin::Item* item) {
        // The item must not be null, as its id is read at once, while the table is being built.
        // The id is sent in quotes and the item as not owned.
        const QString view =
            QString(R"({"inventory":"true","status":"viewItem","itemId":"%1","owned":false})").arg(item->id);
        return QStringList{view, view};
    };
    const auto tapFirstCell = [this](SceneObject& list) {
        // Guards Child(0) against an empty list; the click is then left out and the row fails.
        ASSERT_GT(list.ChildCount(), 0);
        driver.Click(Driver::CentreOf(list.Child(0)));
    };
    // Kept as text because one request puts this id in quotes and another uses it bare.
    const QString quillandra = QString::number(standin::Inventory::ChestId("Quillandra"));
    // Several rows live on what earlier ones did: taking the rare art off needs it worn, and the
    // bundle of gold chests supplies both the question that leads to the shelf and the chests that
    // are opened there all at once.
    ExpectAll({
        {"the book's door",
         [] { Menu::Reference->OpenMenu(Strings::menu_Main); },
         [] { Menu::Reference->OpenMenu(Strings::menu_Collection); },
         {kInventory, kShopList},
         {},
         "Collection"},
        {"wearing a card's rare art",
         [&art] { UpdateUI_ItemViewer::Reference->Init(art); },
         ClickOn("Button_Equip"),
         // The answer brings the viewer up to date.
         {QString(R"({"inventory":true,"status":"equipCard","itemId":%1,"equipped":true})").arg(art),
          QString(R"({"inventory":"true","status":"viewItem","itemId":"%1","owned":true})").arg(art)},
         {},
         {},
         "ItemViewer",
         "Unequip"},
        {"taking the rare art off",
         nullptr,
         ClickOn("Button_Unequip"),
         {QString(R"({"inventory":true,"status":"equipCard","itemId":%1,"equipped":false})").arg(art)}},
        {"an emote put in the wheel's third slot",
         emote("Slot_4"),
         ClickOn("Button_EmoteSlot2"),
         {R"({"inventory":true,"status":"equip","itemId":60004,"index":2,"category":6})"}},
        {"the viewer's way to the chest shop",
         emote("Slot_1"),
         ClickOn("Button_ViewInChestShop"),
         {kShopList},
         {},
         "ChestShop",
         ""},
        {"the viewer's way to the silver shop",
         emote("Slot_1"),
         ClickOn("Button_ViewInSilverShop"),
         {R"({"newShop":true,"status":"listPellams"})"},
         {},
         "SilverShop",
         ""},
        {"an emote's way to the vendor that sells it",
         emote(vendorEmote),
         ClickOn("Button_GoThere"),
         {R"({"newShop":true,"status":"listPellams"})"},
         {},
         "SilverShop",
         ""},
        {"an item the vendor sells",
         nullptr,
         [tapFirstCell] { tapFirstCell(*UpdateUI_SilverShop::Reference->possibleItemsContentParent); },
         viewTwice(standin::ItemsIn(standin::kVendorChest).value(0)),
         {},
         {},
         "ItemViewer"},
        {"a vendor chest tapped open",
         ClickOn("Button_Close"),
         [this, tapChestOpen] {
             // The price text shows that the vendor's list has arrived, so the buttons are not
             // used before then. One click on Button_MoreChests goes with the amount of 1 in the
             // request.
             ASSERT_TRUE(WaitForText("(cost per chest: 10)"));
             Click("Button_MoreChests");
             tapChestOpen();
         },
         {R"({"newShop":true,"status":"buyPellams","amount":1})"}},
        {"the odds of the vendor's chests",
         nullptr,
         ClickOn("Button_VendorOdds"),
         {R"({"newShop":true,"status":"listPercentages","chestType":"Common"})"},
         {},
         {},
         "ChestPercentages"},
        {"an item a chest can hold",
         page("Button_ShopChests", "ChestShop"),
         [this, tapFirstCell] {
             Click("Button_ViewContents");
             // The list of contents is read only once its modal is open, because tapFirstCell
             // looks at the children there and then.
             ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChestContents"; }));
             tapFirstCell(*UpdateUI_ChestContents::Reference->itemsContentParent);
         },
         viewTwice(standin::ItemsIn(standin::kShopChests.value(0)).value(0)),
         {},
         {},
         "ItemViewer"},
        {"a bundle of gold chests",
         page("Button_ShopChests", "ChestShop"),
         [this] {
             // The choice of button_2 comes back in the request as type "2". Buying waits for the
             // message window, so the confirm click belongs to the action.
             Click("button_2");
             Click("Button_Buy_Chest");
             Click("MessageWindow.confirmButton");
         },
         {QString(R"({"newShop":true,"status":"buyChest","os":"windows","chestId":"%1","type":"2"})").arg(quillandra)},
         {},
         {},
         {},
         "Would you like to view the chests in your inventory?"},
        {"the bought chests' way to the shelf",
         nullptr,
         ClickOn("MessageWindow.confirmButton"),
         {kInventory},
         {},
         "ChestInventory"},
        {"opening every chest of a kind",
         nullptr,
         [this] {
             // The rare chests come from the bundle bought two rows earlier; with several of them
             // in hand the screen offers Button_OpenAll.
             Click("Chest_Rare");
             Click("Button_OpenAll");
         },
         {QString(R"({"inventory":true,"status":"openChests","chestId":%1,"chestType":"Rare","openAll":1})")
              .arg(quillandra)},
         {},
         "SilverShop"},
        {"the deal",
         page("Button_ShopDeals", "Deals"),
         [this] {
             Click("Button_ClaimDeal");
             Click("MessageWindow.confirmButton");
         },
         {R"({"newShop":"true","status":"deal","os":"windows"})"}},
        {"a hero's levels from the store",
         page("Button_ShopExpansions", "Expansions"),
         [this, offer] {
             // Looked up inside the action because the cells are those of the page that the
             // preparation has just opened.
             const Ref<SceneObject> cell = offer("Sorrelin");
             ASSERT_TRUE(cell);
             driver.Click(Driver::CentreOf(cell->Descendant("BuyButtonGold")));
             // The message has to name this hero before it is confirmed, which shows that the
             // click reached the right cell.
             ASSERT_TRUE(WaitForText("Buy the Sorrelin expansion for "));
             Click("MessageWindow.confirmButton");
         },
         {QString(R"({"newShop":"true","status":"heroesExpansion","itemId":%1,"currency":"gold","purchaseAmount":0,)"
                  R"("os":""})")
              .arg(sorrelin->itemId)},
         {},
         {},
         {},
         "Purchase Successful!"},
        {"a mastermind's offer",
         page("Button_ShopExpansions", "Expansions"),
         [this, &mastermind, mastermindOffer] {
             const auto [cell, character] = mastermindOffer();
             ASSERT_TRUE(cell);
             // Keeps the character for the second table, whose expected request contains its
             // itemId.
             mastermind = character;
             driver.Click(Driver::CentreOf(cell->Descendant("ViewContents")));
         },
         {R"({"newShop":"true","status":"listExpansions"})"},
         {},
         {},
         "BuyMasterMind"},
    });
    // A failed assertion inside a row leaves only that row's lambda, so the pointer can still be
    // null here, and the next table reads through it as it is built.
    ASSERT_TRUE(mastermind);
    const standin::Item* forSale = nullptr;
    for (const standin::Item& item : standin::Items()) {
        // A price of 0 marks an item that is not for sale; the first one with a price above that
        // is taken.
        if (item.price > 0 && !forSale) forSale = &item;
    }
    ASSERT_TRUE(forSale);
    const QString sold = QString::number(forSale->id);
    ExpectAll({
        // A whole expansion changes what the profile holds, so it is asked for again.
        {"the mastermind bought",
         nullptr,
         [this, modalPart] {
             // The modal that the mastermind's offer opened is still up, and the button is
             // searched for inside it because the store's cells behind it have one of the same
             // name.
             driver.Click(Driver::CentreOf(modalPart("BuyMasterMind", "BuyButtonGold")));
             ASSERT_TRUE(WaitForText("expansion for"));
             Click("MessageWindow.confirmButton");
         },
         {QString(R"({"newShop":"true","status":"expansion","itemId":%1,"currency":"gold","purchaseAmount":0,"os":""})")
              .arg(mastermind->itemId),
          kOwnProfile}},
        // Only the scene leads to the older panel.
        {"the older panel's look at an item",
         [] {
             // The row after this one has no preparation: it buys the item that ViewItem leaves in
             // the panel, so both requests carry the same id.
             MessageWindow::Reference->CloseWindow();
             Menu::Reference->CloseModals();
             Menu::Reference->OpenModal("BuyItem");
         },
         [&sold] { Component::FindAny<BuyItem>()->ViewItem(sold, false); },
         {QString(R"({"inventory":"true","status":"viewItem","itemId":"%1","owned":false})").arg(sold)}},
        {"buying from the older panel",
         nullptr,
         [] { Driver::Call("BuyItem._BuyItem", {}); },
         {QString(R"({"newShop":"true","status":"buyItem","itemId":%1,"currency":"","purchaseAmount":0,"os":""})")
              .arg(sold)}},
    });
}

}  // namespace
