// What the book, the viewer, the chests, the packs and the stores ask the master server for, road by road.

#include "catalogue/cards/CardDataBase.h"
#include "economy/store/PieceMealManager.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shared/Strings.h"
#include "foundation/shell/Menu.h"
#include "journeys/RequestRows.h"
#include "standin/economy/Inventory.h"

namespace {

using EconomyRequestsTest = RequestRows;

TEST_F(EconomyRequestsTest, EachRoadAsksForWhatItDoes) {
    AccountOf().belongings.items = {{80005, 1}, {20003, 3}};
    SignIn();
    const auto open = [](const QString& menu) {
        return [menu] {
            MessageWindow::Reference->CloseWindow();
            Menu::Reference->CloseModals();
            Menu::Reference->OpenMenu(menu);
        };
    };
    const auto toViewer = [this](const QString& tab, const QString& slot) {
        return [this, tab, slot] {
            // The viewer's own close lets go of its item, which an inventory would otherwise open it on again.
            if (CurrentModal() == "ItemViewer") Click("Button_Close");
            Menu::Reference->OpenMenu(Strings::menu_Collection);
            Click(tab);
            if (tab == "Tab_Sleeves") Click("Button_PageRight");
            Click(slot);
            ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
        };
    };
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

}  // namespace
