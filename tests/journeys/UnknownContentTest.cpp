// Names and numbers from the servers that the catalogue lacks, or that name what this player cannot choose: each list
// shows nothing in their place, neither a live control nor another record's looks. Only a lobby keeps the mastermind it
// showed last.

#include "campaign/levels/CampaignManager.h"
#include "campaign/raids/UpdateUI_Raids.h"
#include "campaign/rewards/LootManager.h"
#include "catalogue/cards/CardDataBase.h"
#include "economy/chests/ChestContents.h"
#include "economy/collection/CollectionAsset.h"
#include "economy/collection/UpdateUI_Collection.h"
#include "economy/inventory/ItemLooks.h"
#include "economy/shop/Shop.h"
#include "economy/store/PieceMealManager.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "economy/viewer/UpdateUI_ItemViewer.h"
#include "engine/json/Json.h"
#include "engine/picture/Picture.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/states/States.h"
#include "journeys/MatchJourney.h"
#include "lobby/options/CustomMatchSettings.h"
#include "lobby/private/UpdateUI_InviteFriends.h"
#include "lobby/spectate/SpectatorManager.h"

using testing::HasSubstr;

namespace {

// Leads a signed-in player to nine of the client's lists and has the server push messages that mix
// ids the client cannot show with ids it can. A walk brings up its list, pushes a message, waits
// for the client to take it in and then reads the live widgets, the client's own records or the
// requests it sent. The walks are plain methods of the fixture, and the table at the end of the
// file runs each as a test of its own after SignIn. They are public because the table takes their
// addresses from outside the class.
class UnknownContent : public MatchJourney {
public:
    // An id that the catalogue does have, set beside unknown ids that borrow its card's name. It
    // is text for the lookups, and pasted without quotes into a message it becomes a JSON number.
    static constexpr const char* kRareCard = "50001";

    // The part is found by name at whatever depth below the holder. It must exist and be a label,
    // since neither the search nor the cast is checked before its text is read.
    static QString TextOf(const Ref<SceneObject>& holder, const QString& part) {
        return holder->Descendant(part).As<Label>()->Text();
    }
    /// Taps a cell's gold button and answers the question; returns the question.
    QString AskAtGoldButton(const Ref<SceneObject>& cell, const QString& answer) {
        // Cells of one list have buttons of the same name, so the tap goes to the position of this
        // cell's own button and not to a name.
        driver.Click(Driver::CentreOf(cell->Descendant("BuyButtonGold")));
        Wait(0.3f);
        // Read before the answer is tapped, because the answer closes the window that holds the
        // question.
        const QString question = WindowText();
        Click("MessageWindow." + answer);
        Wait(0.3f);
        return question;
    }

    // The same hero at two prices shows whether a cell keeps to its own record: a lookup by item
    // id alone would quote one price for both cells.
    void Expansions() {
        Click("Shop");
        ASSERT_TRUE(WaitForMenu("Shop"));
        Click("Button_ShopExpansions");
        ASSERT_TRUE(WaitForMenu("Expansions"));
        Wait(0.5f);
        // Two ids that name no character, then the same hero at two prices.
        Push(R"({"messageId":"shop","deal":[],"expansions":[{"itemId":110099,"silver":5,"gold":5,"owned":0},
                {"itemId":7,"silver":5,"gold":5,"owned":0},{"itemId":110004,"silver":-1,"gold":200,"owned":0},
                {"itemId":110004,"silver":-1,"gold":150,"owned":0}]})");
        Wait(0.5f);
        Shot("unknown-expansions");
        const auto& cells = PieceMealManager::Reference->expansionCells;
        // An even count lets the pair be listed more than once. One stray cell for an unknown id
        // would make the count odd, and two would fail the title check below.
        ASSERT_EQ(cells.size() % 2, 0);
        ASSERT_FALSE(cells.empty());
        for (const auto& cell : cells) EXPECT_EQ(TextOf(cell, "Title"), "Sorrelin");

        // Cells follow the order of the message, so the record at 200 gold comes before the one at
        // 150.
        const Ref<SceneObject> dearer = cells[0], cheaper = cells[1];
        EXPECT_EQ(TextOf(dearer, "goldCost"), "200");
        EXPECT_EQ(TextOf(cheaper, "goldCost"), "150");
        EXPECT_THAT(AskAtGoldButton(dearer, "denyButton").toStdString(), HasSubstr("for 200 gold?"));
        EXPECT_THAT(AskAtGoldButton(cheaper, "denyButton").toStdString(), HasSubstr("for 150 gold?"));
        // Counted after both refusals, so that the one request more expected below can come only
        // from the confirmed purchase.
        const qsizetype asked = Sent("heroesExpansion").size();
        EXPECT_THAT(AskAtGoldButton(dearer, "confirmButton").toStdString(),
                    HasSubstr("Buy the Sorrelin expansion for 200 gold?"));
        Step();
        ASSERT_EQ(Sent("heroesExpansion").size(), asked + 1);
        EXPECT_THAT(Sent("heroesExpansion").last().toStdString(), HasSubstr(R"("itemId":110004)"));
        // The filter matches part of a request's text. A JSON whole number never starts with 0
        // unless it is 0, so an id such as 110004 cannot match by accident.
        EXPECT_TRUE(requests.filter(R"("itemId":0)").isEmpty());
    }

    // Ann has not reached the world of the Jowlsy records (mastermind 12) nor that of scheme 9; both are in the
    // catalogue, but neither is hers to choose.
    static constexpr int kLockedMastermind = 12, kLockedScheme = 9;

    // Mastermind 3 and scheme 5 go first, to put a known name and face on show; without them the
    // later pushes would have nothing to keep. The same settings object is read after each push,
    // so the order of the pushes matters.
    void LobbySettings() {
        CustomMatchSettings& settings = *UpdateUI_InviteFriends::Reference->matchSettings;
        // The lobby shows no name of its own; its caption serves here.
        settings.nameText = settings.mastermindImage->FindBelow<Label>();
        ASSERT_TRUE(settings.nameText);
        // Puts both ids into one settings message and sends it over the game link, where the
        // shop's messages in this file use the default one.
        const auto push = [this](int mastermind, int scheme) {
            Push(QString(R"({"messageId":"privateMatchSettings","privateMatchSettings":{"mastermind":%1,"scheme":%2}})")
                     .arg(mastermind)
                     .arg(scheme),
                 standin::Link::Game);
        };
        // Taken from the catalogue, because the same title gives both the texture's name and, in
        // capitals, the caption.
        const QString shown = CardDataBase::TitleOfMastermind(3);
        push(3, 5);
        EXPECT_EQ(settings.mastermindImage->Source(), "CardTextures/" + shown);
        EXPECT_EQ(settings.nameText->Text(), shown.toUpper());
        EXPECT_EQ(settings.schemeImage->Source(), "CardTextures/" + CardDataBase::TitleOfScheme(5));
        // A mastermind that is not among the player's leaves the last one's name and face; a scheme that is not
        // shows no scheme.
        for (const auto& [mastermind, scheme] : {std::pair{99, 99}, {kLockedMastermind, kLockedScheme}, {7, 13}}) {
            // The three pairs run one after another without a known one between them, so the name
            // and face of mastermind 3 have to outlast all of them.
            push(mastermind, scheme);
            EXPECT_EQ(settings.mastermindImage->Source(), "CardTextures/" + shown) << mastermind;
            EXPECT_EQ(settings.nameText->Text(), shown.toUpper()) << mastermind;
            // The face that stays is only a picture: the selection behind it is null. Code that
            // needs the chosen mastermind must ask for the record and not go by the image.
            EXPECT_EQ(settings.mastermind, nullptr) << mastermind;
            // The scheme does not behave like the mastermind: its picture goes together with its
            // record, so scheme 5 must not linger here.
            EXPECT_EQ(settings.schemeImage->Source(), "") << scheme;
            EXPECT_EQ(settings.scheme, nullptr) << scheme;
        }
        // An id of -1 is not an unknown one. It stands for a random choice and has a picture of
        // its own, which must replace even the face that was kept so far.
        push(-1, -1);
        EXPECT_EQ(settings.mastermindImage->Source(), "CardTextures/Random");
        EXPECT_EQ(settings.schemeImage->Source(), "CardTextures/Random");
        // Gives back the caption borrowed at the start, so that the settings no longer point to it
        // when the walk ends.
        settings.nameText = nullptr;
    }

    // Pushes four matches of which just the second, 42, has a mastermind and a scheme that the
    // player could choose. The others must look alike, whether their ids are missing from the
    // catalogue or merely locked.
    void SpectatedMatches() {
        Click("Spectate");
        Wait(0.5f);
        // Drops what signing in and opening the menu sent, so that the last check of this walk
        // sees only requests made from here on.
        requests.clear();
        Push(QString(R"({"messageId":"spectatorGames","games":[
                {"usernames":["Cy"],"matchId":41,"gameType":"coop","mastermind":99,"scheme":99,"spectators":0},
                {"usernames":["Dee"],"matchId":42,"gameType":"coop","mastermind":3,"scheme":5,"spectators":0},
                {"usernames":["Eve"],"matchId":43,"gameType":"coop","mastermind":%1,"scheme":%2,"spectators":0},
                {"usernames":["Fay"],"matchId":44,"gameType":"coop","mastermind":7,"scheme":0,"spectators":0}]})")
                 .arg(kLockedMastermind)
                 .arg(kLockedScheme),
             standin::Link::Game);
        Wait(0.5f);
        Shot("unknown-spectated");
        const auto& cells = SpectatorManager::Reference->activeGameCells;
        ASSERT_EQ(cells.size(), 4);
        // Only what the player could choose is shown.
        for (const int unknown : {0, 2, 3}) {
            // The index is the match's place in the message, so 0, 2 and 3 are matches 41, 43 and
            // 44.
            const auto& cell = *cells[unknown]->Find<Cell_SpectatorActiveGame>();
            EXPECT_EQ(cell.mastermindImage->Source(), "HeroProfilePics/None") << unknown;
            EXPECT_EQ(cell.mastermindText->Text(), "Unknown mastermind") << unknown;
            EXPECT_EQ(cell.schemeImage->Source(), "") << unknown;
            EXPECT_EQ(cell.schemeText->Text(), "") << unknown;
        }
        const auto& known = *cells[1]->Find<Cell_SpectatorActiveGame>();
        EXPECT_EQ(known.mastermindImage->Source(), "HeroProfilePics/YsmayMindtwist");
        EXPECT_EQ(known.mastermindText->Text(), CardDataBase::TitleOfMastermind(3));
        // This list takes a scheme's picture from the Campaign folder, whereas the lobby takes the
        // same scheme's from CardTextures.
        EXPECT_EQ(known.schemeImage->Source(), "Campaign/" + CardDataBase::TitleOfScheme(5));
        EXPECT_EQ(known.schemeText->Text(), CardDataBase::TitleOfScheme(5));
        // Nor is a scheme of 0 news for the master server.
        Step();
        EXPECT_EQ(requests.filter("clientLogs"), QStringList());
    }

    // Adds two unknown items to every chest, looks at their cells, then steps from a known item to
    // an unknown one in the viewer. The known item has to come first, since its looks are what
    // could be left behind.
    void ChestContentsAndItemViewer() {
        Click("Shop");
        Click("Button_ShopChests");
        ASSERT_TRUE(WaitForMenu("ChestShop"));
        // Starting from the shop data that the client already holds keeps the rest of the pushed
        // list as it was.
        ShopData list = Shop::Reference->shopData;
        const QString card = CardDataBase::GetRareCardName(kRareCard);
        ASSERT_TRUE(ItemLooks::PictureOf(kRareCard, card)) << "the card's own art is there";
        ASSERT_TRUE(list.chestContents && !list.chestContents->empty());
        // An id of no kind comes second in every chest's contents.
        for (chestContent& chest : *list.chestContents) {
            ASSERT_FALSE(chest.items.empty());
            // Inserting one past the start needs at least one item in the chest, which the check
            // above makes sure of. The first item stays the known one that the viewer is opened
            // from.
            chest.items.insert(chest.items.begin() + 1,
                               ShopItemData{.itemName = "Mystery", .itemID = 1234, .rarity = "1"});
            // And one named like a card comes last.
            chest.items.push_back(ShopItemData{.itemName = card, .itemID = 1235, .rarity = "1"});
        }
        // The written record starts with its own brace. Dropping that one character lets the
        // message id go in front: {"a":1} becomes {"messageId":"shop","a":1}.
        Push(R"({"messageId":"shop",)" + json::Write(list).mid(1));
        Click("Button_ViewContents");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChestContents"; }));
        const auto cells = UpdateUI_ChestContents::Reference->itemsContentParent->Children();
        ASSERT_GE(cells.size(), 2);
        // The unknown item still has a cell, which keeps the other cells in step with the chest's
        // contents, but that cell cannot be tapped.
        EXPECT_FALSE(cells[1]->Find<ChestContentCell>()->button->IsInteractable());
        EXPECT_FALSE(cells.back()->Find<ChestContentCell>()->picture->HasSprite()) << "not the card it is named like";

        // Reached from a known item by the viewer's arrow, it shows none of that item's looks and offers nothing.
        const ItemViewer& viewer = *UpdateUI_ItemViewer::Reference->itemViewer;
        driver.Click(Driver::CentreOf(cells[0]));
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
        Wait(0.3f);
        // Makes sure there is a picture to clear; otherwise the checks after the arrow could pass
        // on a viewer that never showed one.
        ASSERT_TRUE(viewer.itemImage->HasSprite());
        const States& arrows = *UpdateUI_ItemViewer::Reference->arrowButtonStates;
        // The arrows on show depend on the viewer's current state, so they are looked up through
        // it. The last child is the arrow that leads on to the next item.
        const Ref<SceneObject> page = arrows.GetState(arrows.currentState)->goState.ValueOr(0);
        ASSERT_TRUE(page && page->ChildCount() > 0);
        driver.Click(Driver::CentreOf(page->Children().back()));
        Wait(0.3f);
        Shot("unknown-item");
        // Shows that the viewer did move on to the second item, so the blanks checked below belong
        // to it.
        EXPECT_EQ(UpdateUI_ItemViewer::Reference->currentId, "1234");
        EXPECT_FALSE(viewer.itemImage->HasSprite());
        EXPECT_FALSE(viewer.typeImage->HasSprite());
        EXPECT_EQ(viewer.itemNameText->Text(), "");
        EXPECT_EQ(viewer.itemRarityText->Text(), "");
        // The viewer may have no states, so this is checked only where there are some.
        if (viewer.states) EXPECT_EQ(viewer.states->currentState, ItemViewer::state_textOnly);
    }

    // Opens one loot box in the ordinary way, so that the window has a name on show, and then
    // answers the next one with an id that the catalogue lacks. Both name and picture must be
    // blank, not left from the first.
    void Loot() {
        AccountOf().lootBoxes = 2;
        OpenMap();
        Click("Button_LootBox");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "LootItem"; }));
        const LootManager& loot = *LootManager::Reference;
        ASSERT_FALSE(loot.lootText->Text().isEmpty());
        Click("Button_TakeLoot");
        Push(R"({"messageId":"recievedLoot","lootAvailable":1,"loot":"59999"})", standin::Link::Game);
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "LootItem"; }));
        EXPECT_EQ(loot.lootText->Text(), "");
        EXPECT_EQ(loot.lootImage->Source(), "");
    }

    // Calls for the reward screen directly, so no raid has to be played first. The first reward in
    // the message belongs to the chosen chest, here chest 0.
    void RaidRewards() {
        UpdateUI_Raids::Reference->InitializeReward();
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ChooseChest"; }));
        Wait(0.5f);
        Click("Button_Chest_0");
        // The chosen chest held an id of no kind that is named like a card; the two others held that card and a
        // sleeve.
        const QString card = CardDataBase::GetRareCardName(kRareCard);
        // An empty name would make the first reward resemble no card, and the walk would no longer
        // tell a lookup by name from one by id.
        ASSERT_FALSE(card.isEmpty());
        // Giving both values to one arg call fills the places in a single pass, so a percent sign
        // in the card's name could not be taken for a place. Each %1 gets the name.
        Push(QString(R"({"messageId":"raidReward","rewards":[{"itemName":"%1","itemID":1234,"rarity":"1"},
                {"itemName":"%1","itemID":%2,"rarity":"1"},{"itemName":"Greenwood","itemID":10002,"rarity":"3"}]})")
                 .arg(card, kRareCard),
             standin::Link::Game);
        Wait(2);
        Shot("unknown-raid-reward");
        // The reward's picture is part of whatever state the chest is in, so it is looked up
        // through the current state.
        const auto image = [](int chest) {
            const States& states = *UpdateUI_Raids::Reference->rewardChestStates[chest];
            return states.GetObjectFromCurrentState("Image_Reward").As<Picture>()->Source();
        };
        EXPECT_EQ(image(0), "");
        // Chests 0 and 1 were sent the same name, so the difference between their pictures can
        // come only from the id.
        EXPECT_EQ(image(1), "RareThumbnails/" + card);
        EXPECT_EQ(image(2), "CardBacks/10002");
    }

    // Sends two items that differ only in their id, so that the name alone cannot decide which
    // cell is live.
    void VendorItems() {
        Click("Silver Shop");
        ASSERT_TRUE(WaitForText("(cost per chest: "));
        const QString card = CardDataBase::GetRareCardName(kRareCard);
        Push(QString(R"({"messageId":"pellamList","pricePerChest":10,"items":[{"itemName":"%1","itemID":1234,
                "rarity":"1"},{"itemName":"%1","itemID":%2,"rarity":"1"}]})")
                 .arg(card, kRareCard));
        Wait(0.5f);
        Shot("unknown-vendor-items");
        const auto cells = UpdateUI_SilverShop::Reference->possibleItemsContentParent->Children();
        // Both items get a cell: an unknown one keeps its place in this list and loses just its
        // picture and its tap.
        ASSERT_EQ(cells.size(), 2);
        const ChestContentCell& unknown = *cells[0]->Find<ChestContentCell>();
        EXPECT_FALSE(unknown.button->IsInteractable());
        EXPECT_FALSE(unknown.picture->HasSprite());
        const ChestContentCell& known = *cells[1]->Find<ChestContentCell>();
        EXPECT_TRUE(known.button->IsInteractable());
        EXPECT_TRUE(known.picture->HasSprite());
    }

    void Collection() {
        Click("Collection");
        ASSERT_TRUE(WaitForMenu("Collection"));
        // Two avatars and a sleeve that the catalogue lacks among the starters and one rare avatar: owned, they
        // count as the inventory lists them.
        QString items;
        // Makes seven starters, 70000 to 70006. Each record ends in a comma, so the list runs
        // straight on into the records below.
        for (int id = 70000; id <= 70006; ++id) items += QString(R"({"id":%1},)").arg(id);
        Push(R"({"messageId":"playerInventory","playerInventory":[)" + items +
             R"({"id":80005},{"id":80999},{"id":89999},{"id":29999}]})");
        Wait(0.5f);
        Shot("unknown-collection");
        const CollectionAsset& avatars = *CollectionAsset::Of(collectionCategory::Avatars);
        const Label& progress = *UpdateUI_Collection::Reference->avatarProgressText;
        // Seven starters and the avatars 80005, 80999 and 89999 make ten; 29999 is the sleeve and
        // is not counted here.
        EXPECT_EQ(avatars.ownedItemIds.size(), 10);
        // The total comes from the catalogue while the count comes from the inventory, so an owned
        // id need not be among those in the total.
        EXPECT_EQ(progress.Text(), QString("(10/%1)").arg(avatars.allItemIds.size()));
        EXPECT_TRUE(CollectionAsset::IsItemOwned("80999"));
        EXPECT_TRUE(CollectionAsset::IsItemOwned("29999"));
        // A starter listed twice and one past the kind's ids.
        Push(R"({"messageId":"playerInventory","playerInventory":[{"id":70003},{"id":70003},{"id":70999}]})");
        Wait(0.5f);
        // A new inventory replaces the old one, so the count falls from 10 to 3: 70003 counts
        // twice, as it is listed twice, and 70999 once.
        EXPECT_EQ(progress.Text(), QString("(3/%1)").arg(avatars.allItemIds.size()));
    }

    // Shared by the walks that start from the campaign map. It expects the main menu to be on
    // show.
    void OpenMap() {
        Click("ButtonManager_MainMenu.playButton");
        Click("Mode_Campaign");
        Click("Button_PlayCampaign");
        ASSERT_TRUE(WaitForMenu("Campaign"));
        // The menu alone is not enough: HeroLegs copies the setup that arrives from the server, so
        // the map counts as open once that has come too.
        ASSERT_TRUE(WaitUntil([] { return CampaignManager::Reference->receivedCampaignSetup; }));
    }

    // Puts a leg for an unknown hero in front of the real ones and then asks for one of its
    // levels. The leg is not owned, which for a known hero is the case where buying matters.
    void HeroLegs() {
        OpenMap();
        CampaignManager& campaign = *CampaignManager::Reference;
        // Works on a copy, so the client learns of the added leg only through the message, as it
        // would from a server.
        CampaignSetup setup = campaign.currentSetup;
        setup.campaignHeroes.insert(setup.campaignHeroes.begin(), HeroLeg{.name = "Nobody", .owned = 0});
        Push(R"({"messageId":"campaignSetup",)" + json::Write(setup).mid(1));
        Wait(0.5f);
        // A level of a hero that the catalogue lacks offers nothing to buy.
        campaign.GetHeroLevelSetup("Nobody-1-1", {}, true);
        Wait(0.3f);
        EXPECT_NE(CurrentModal(), "BuyHero");
    }
};

// Pairs a walk with the name its test is listed under. The name is a bare pointer, so it must
// outlive the table, as a string literal does.
struct Walk {
    const char* list;
    void (UnknownContent::*walk)();
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Walk.
// Without it a failing test would print the bytes of the record and not the name.
void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.list;
}

// Adds the parameter to the fixture by inheritance, so a pointer to a method of UnknownContent can
// be called on the running test itself.
class UnknownContentTable : public UnknownContent, public testing::WithParamInterface<Walk> {};

TEST_P(UnknownContentTable, ShowsNothingForWhatTheCatalogueLacks) {
    SignIn();
    (this->*GetParam().walk)();
}

// A new walk needs a line here to run at all. The last argument turns its name into part of the
// test's name, so it must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachListThatAServerFills, UnknownContentTable,
    testing::Values(Walk{"Expansions", &UnknownContent::Expansions},
                    Walk{"LobbySettings", &UnknownContent::LobbySettings},
                    Walk{"SpectatedMatches", &UnknownContent::SpectatedMatches},
                    Walk{"HeroLegs", &UnknownContent::HeroLegs},
                    Walk{"ChestContentsAndItemViewer", &UnknownContent::ChestContentsAndItemViewer},
                    Walk{"Loot", &UnknownContent::Loot}, Walk{"RaidRewards", &UnknownContent::RaidRewards},
                    Walk{"Collection", &UnknownContent::Collection}, Walk{"VendorItems", &UnknownContent::VendorItems}),
    [](const testing::TestParamInfo<Walk>& info) { return std::string(info.param.list); });

}  // namespace
