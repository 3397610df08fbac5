// Every control that spends gold, silver, energy or an item asks once for each intent: a second tap before the answer
// sends nothing, and the next tap after it sends again.

#include <gmock/gmock.h>

#include "campaign/CampaignJourney.h"
#include "catalogue/cards/CardDataBase.h"
#include "economy/inventory/Inventory.h"
#include "economy/older/OlderItemPanels.h"
#include "economy/packs/PlayerOpenPack.h"
#include "economy/store/PieceMealManager.h"
#include "economy/vendor/UpdateUI_SilverShop.h"
#include "engine/widgets/Label.h"
#include "foundation/message/MessageWindow.h"
#include "foundation/shell/Menu.h"
#include "foundation/states/States.h"
#include "net/account/Profile.h"
#include "net/connection/AwaitedAnswers.h"
#include "standin/progress/Career.h"
#include "standin/progress/Raids.h"

namespace {

using standin::Link;

/// The roads to the controls that spend.
class SpendingJourney : public CampaignJourney {
public:
    // Set in the constructor, before a test signs in. The rows and tests that use the cheats
    // dialog need it.
    SpendingJourney() { serverOptions.allowCheats = true; }

    /// Two taps at one point, as far apart as a quick finger's.
    void DoubleTap(const QString& target) {
        // Waits up to five seconds, because a control may still be on its way when the road to it
        // ends.
        ASSERT_TRUE(WaitUntil([&] { return driver.CanClick(target); }, 5)) << target.toStdString();
        // Located once for both taps. If the first one closes or moves the control, the second
        // still lands on the same point, on whatever is there by then, as a real finger would.
        const QPointF point = driver.Locate(target);
        driver.Click(point);
        Wait(kDoubleTapSeconds);
        driver.Click(point);
    }

    // The roads.
    void EnergyModal() {
        // Each road can be taken twice in one test, the second time from the screen that the
        // answer left. Hence the shape shared by most of them: clear the window, stop if the place
        // is already open, and walk there otherwise.
        CloseWindow();
        if (CurrentModal() != "Energy") Click("Button_Energy");
    }
    void CampaignLevel() {
        CloseWindow();
        // After a check or a refusal the campaign page is still open, and the map need not be
        // walked again.
        if (CurrentMenu() == "Campaign") return;
        OpenMap();
        Click("Open_MM_Ysmay");
        ASSERT_TRUE(WaitForText("Level: 1 - 1"));
    }
    void RefillAndPlayQuestion() {
        CampaignLevel();
        // The button asks the server first; the question appears after its answer. That makes the
        // check and the Yes two separate rows in the table below.
        Click("Button_NeedEnergy");
        ASSERT_TRUE(WaitForText("Refill and play for 50 gold?"));
    }
    void RaidsScreen() {
        CloseWindow();
        // The raid's screen stays open behind the window, so the second visit ends here.
        if (CurrentMenu() == "Raids") return;
        OpenMode("Mode_Raids");
        ASSERT_TRUE(WaitForMenu("Raids"));
    }
    void RaidRefillQuestion() {
        RaidsScreen();
        Click("Button_RaidNeedEnergy");
        ASSERT_TRUE(WaitForText("Refill and play for 50 gold?"));
    }
    void GauntletScreen() {
        CloseWindow();
        // The gauntlet's screen goes by the menu name "Play".
        if (CurrentMenu() != "Play") OpenMode("Mode_Gauntlet");
        ASSERT_TRUE(WaitForMenu("Play"));
    }
    void GauntletRefillQuestion() {
        GauntletScreen();
        Click("Button_NeedEnergy");
        ASSERT_TRUE(WaitForText("Refill and play for 50 gold?"));
    }
    // Opens a page of the shop: `door` is the button on the shop's front and `menu` the page
    // expected behind it.
    void Page(const QString& door, const QString& menu) {
        CloseWindow();
        if (CurrentMenu() == menu) return;
        // A dialog left open by the purchase before would lie over the shop's buttons.
        Menu::Reference->CloseModals();
        if (CurrentMenu() != "Shop") Click("Shop");
        Click(door);
        ASSERT_TRUE(WaitForMenu(menu));
        // The page is open before its list has been filled; the questions below click on entries
        // of that list.
        Wait(0.5f);
    }
    void GoldChestQuestion() {
        Page("Button_ShopChests", "ChestShop");
        // The third rarity is chosen before buying, as the question refers to the chest on show.
        Click("button_2");
        Click("Button_Buy_Chest");
        ASSERT_TRUE(WaitForText("Do you want to purchase this chest?"));
    }
    void DealQuestion() {
        Page("Button_ShopDeals", "Deals");
        Click("Button_ClaimDeal");
        // Any open window will do here, as the text depends on the deal on offer.
        ASSERT_TRUE(WaitUntil([] { return MessageWindow::Reference->windowOpen; }));
    }
    void ExpansionQuestion() {
        Page("Button_ShopExpansions", "Expansions");
        // Picked by its title, since the request looked for in the table names this one item by
        // its id.
        driver.Click(Driver::CentreOf(Offer("Sorrelin")->Descendant("BuyButtonGold")));
        ASSERT_TRUE(WaitForText("Buy the Sorrelin expansion for "));
    }
    void MastermindQuestion() {
        Page("Button_ShopExpansions", "Expansions");
        Ref<SceneObject> offer;
        for (const auto& cell : PieceMealManager::Reference->expansionCells) {
            const Character* character = CardDataBase::GetHero(cell->Descendant("Title").As<Label>()->Text());
            // There is no break, so the last mastermind on the shelf is the one that is used.
            if (character && character->cardType == cardType::Mastermind) offer = cell;
        }
        ASSERT_TRUE(offer);
        driver.Click(Driver::CentreOf(offer->Descendant("ViewContents")));
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "BuyMasterMind"; }));
        // Found below the dialog, because the cells on the shelf behind it have a part of the same
        // name.
        driver.Click(Driver::CentreOf(ModalPart("BuyMasterMind", "BuyButtonGold")));
        ASSERT_TRUE(WaitForText("expansion for"));
    }
    void HeroLegQuestion() {
        CloseWindow();
        if (CurrentMenu() != "Campaign") {
            OpenMap();
            // Turning the page brings up the locked hero. On a second visit the campaign's menu is
            // still open at that page.
            Click("Button_PageUp");
        }
        Click("Locked_Character_Kiyora");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "BuyHero"; }));
        driver.Click(Driver::CentreOf(ModalPart("BuyHero", "BuyButtonGold")));
        ASSERT_TRUE(WaitForText("Buy the Kiyora expansion for "));
    }
    void ChestShelf() {
        CloseWindow();
        // Opening a chest leads to the counter, so the second visit has to step back to the shelf
        // from there.
        if (CurrentMenu() == "SilverShop") Click("Button_Back");
        if (CurrentMenu() != "ChestInventory") Click("Chests");
        ASSERT_TRUE(WaitForMenu("ChestInventory"));
        // The choice is made anew on each visit; the open button acts on the chosen chest.
        Click("Chest_Rare");
    }
    void VendorCount() {
        CloseWindow();
        if (CurrentMenu() != "SilverShop") Click("Silver Shop");
        ASSERT_TRUE(WaitForText("(cost per chest: 10)"));
        // After a purchase the page shows the winnings, and the quick count is back once more
        // chests are asked for.
        if (UpdateUI_SilverShop::Reference->stepStates->currentState == "viewItems") Click("Button_OpenMore");
        // Adds one chest to the count. How many are bought doesn't matter, as the test counts
        // requests and not chests.
        Click("Button_QuickMore");
    }
    void Packs() {
        // The dialog stays open while a pack is being opened, so the second visit skips the shop
        // and goes on to the reveal.
        if (CurrentModal() != "BuyPacks") {
            Click("Shop");
            Click("Button_ShopPacks");
        }
        // The reveal of the last pack is tapped through and closed.
        if (PlayerOpenPack::Reference->packMenuStates->currentState != "PlayerOpenPack") return;
        // Four taps open the pack, the reveal takes a moment, and Done returns to the list with
        // the packs.
        for (int tap = 0; tap < 4; ++tap) Click("Button_Pack");
        Wait(1);
        Click("Button_PackDone");
    }
    void Sleeve() {
        CloseWindow();
        // The viewer stays open after a burn while copies are left, so the second tap can use the
        // same button.
        if (CurrentModal() == "ItemViewer") return;
        Click("Collection");
        Click("Tab_Sleeves");
        // Slot 4 of the second page holds the sleeve 20003, which the table gives to the account.
        Click("Button_PageRight");
        Click("Slot_4");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
    }
    void Avatar() {
        CloseWindow();
        // The viewer still shows the avatar that has just been put on. It is closed so that the
        // other one can be opened.
        if (CurrentModal() == "ItemViewer") Click("Button_Close");
        if (CurrentMenu() != "Collection") Click("Collection");
        // The rare avatars follow the seven that everybody has, and the one that is not worn is equipped.
        Click(Profile::Data().avatar == kRareAvatar ? "Slot_12" : "Slot_11");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "ItemViewer"; }));
    }
    void BurnSparesQuestion() {
        CloseWindow();
        // Burning leaves the player in the collection, so this click belongs to the first visit.
        if (CurrentMenu() != "Collection") Click("Collection");
        // The second tap of a double tap on the question's Yes may have opened what lay beneath.
        if (CurrentModal() == "ItemViewer") Click("Button_Close");
        Click("Button_BurnExcess");
        ASSERT_TRUE(WaitForText("Do you want to burn ALL your extra"));
    }
    // Has to come after sign-in: the client was told the top level then, and the account is
    // lowered here without a word to it. The refusal leaves the button in place for the second
    // tap.
    void PrestigeModal() {
        // The client still offers the prestige that the server, which has seen the player drop a level, refuses.
        AccountOf().profile.level = 1;
        CloseWindow();
        if (CurrentModal() == "Prestige") return;
        Click("Button_Profile");
        Click("Button_Prestige");
    }
    void PowerUpQuestion() {
        CloseWindow();
        // The match is dealt on the first visit only. The second one finds it still running and
        // just opens the menu again.
        if (!dealt_) {
            rig = [](standin::MatchSetup& setup) { setup.powerUps = true; };
            Deal();
            dealt_ = true;
        }
        Click("Button_PowerUps");
        Click("Button_UsePowerUp");
        ASSERT_TRUE(WaitForText("Do you want to use 1 Power Up?"));
    }
    void OlderBuyPanel() {
        CloseWindow();
        // Nothing in the menus opens the older panel; its scene does.
        if (CurrentModal() != "BuyItem") Menu::Reference->OpenModal("BuyItem");
        // The panel takes the item first and is then switched to its buying side, where the button
        // is.
        BuyItem::Reference->ViewItem(QString::number(kPricedSleeve), false);
        BuyItem::Reference->states->OpenState("buy");
        Wait(0.3f);
    }
    // Goes as far as the dialog that asks for the energy; its button is left for the test to tap.
    void CampaignLevelPlay() {
        CampaignLevel();
        Click("Button_Play");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "UseEnergy"; }));
    }
    // One step further than the road above: the energy is agreed to, and the level's story is open
    // with its Skip button.
    void LevelStory() {
        CampaignLevelPlay();
        Click("Button_UseEnergy");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "story"; }));
    }
    void RaidPlay() {
        RaidsScreen();
        Click("Button_PlayRaid");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "UseEnergy"; }));
    }
    void GauntletPlay() {
        OpenMode("Mode_Gauntlet");
        Click("Button_PlayGauntlet");
        ASSERT_TRUE(WaitUntil([] { return CurrentModal() == "UseEnergy"; }));
    }
    void CheatsModal() {
        CloseWindow();
        // The dialog stays open after a cheat, so the second visit has nothing to do.
        if (CurrentModal() == "Cheats") return;
        Click("Button_DevTools");
        Click("Button_OpenCheats");
    }

    // Shorter than the server's delay in the tests, so that the second tap comes while the first
    // is unanswered.
    static constexpr float kDoubleTapSeconds = 0.12f;
    // The first of the two avatars that the Equip row gives to the account; 80006 in the next slot
    // is the other.
    static constexpr int kRareAvatar = 80005;
    static constexpr int kPricedSleeve = 10001;

private:
    // Remembers that a match is on the table, since its menu name is not looked at before dealing.
    bool dealt_ = false;

    // Closes a message or declines a question, whichever is open, and does nothing but wait when
    // neither is. It never presses the confirming button, so clearing up sends no purchase.
    void CloseWindow() {
        for (const char* button : {"MessageWindow.oneButton", "MessageWindow.denyButton"}) {
            if (driver.CanClick(button)) driver.Click(button);
        }
        Wait(0.3f);
    }
    // Throws for an unknown title instead of returning nothing, so callers can use the cell
    // without a check.
    static Ref<SceneObject> Offer(const QString& title) {
        for (const auto& cell : PieceMealManager::Reference->expansionCells) {
            if (cell->Descendant("Title").As<Label>()->Text() == title) return cell;
        }
        throw StepError("no offer is called " + title);
    }
    // Looks below the named dialog, which keeps parts of the same name elsewhere on the screen out
    // of it.
    static Ref<SceneObject> ModalPart(const QString& modal, const QString& part) {
        return Menu::Reference->modalStates->GetState(modal)->goState[0]->Descendant(part);
    }
};

/// A control that spends, the road to it, and a text that only its request holds.
struct SpendingControl {
    // Also becomes the end of the test's name, so it has to be unique in the table and made of
    // plain letters and digits.
    const char* name;
    // Changes the account before sign-in. It may be null, and it runs after the purse has been
    // filled, so a row can empty it again.
    std::function<void(standin::Account&)> prepare;
    /// Brings the control on screen, ready for a tap; also after its answer has changed the screen.
    void (SpendingJourney::*reach)();
    // The control that is tapped twice. Where a question comes first, this is the window's
    // confirming button.
    const char* target;
    // A piece of the message as it is sent. It must be narrow enough to leave out the requests
    // that the road itself makes.
    const char* request;
};

// Found by the test framework, which otherwise would print the bytes of the row when a test fails.
void PrintTo(const SpendingControl& control, std::ostream* out) {
    *out << control.name;
}

class SpendOnceTest : public SpendingJourney, public testing::WithParamInterface<SpendingControl> {
protected:
    // Counts over the whole test, so results are compared with an earlier count and not with a
    // fixed number.
    qsizetype Asked() const { return Sent(GetParam().request).size(); }
    void Reach() { (this->*GetParam().reach)(); }
};

// Runs once for each row of the table. Holding the answers back opens a gap in which the second
// tap must be ignored; releasing them must free the control again, whether the answer granted the
// request or refused it.
TEST_P(SpendOnceTest, ADoubleTapAsksOnceAndATapAfterTheAnswerAsksAgain) {
    standin::Account& account = AccountOf();
    // Plenty for the rows that pay. Rows that need a refusal set the gold to 0 through `prepare`.
    account.profile.gold = 1000;
    account.profile.silver = 1000;
    if (GetParam().prepare) GetParam().prepare(account);
    SignIn();
    Reach();
    // Taken after the road, so that a request made on the way there is not counted as a tap.
    const qsizetype before = Asked();

    // The server is slow: the second tap comes before the answer.
    server->faults.holdAnswers = true;
    DoubleTap(GetParam().target);
    // Gives a wrongly sent second request time to arrive; without the wait it could slip past the
    // count.
    Wait(0.5f);
    EXPECT_EQ(Asked(), before + 1) << "a second tap before the answer";
    // The holding is ended first, then the answers kept so far are delivered. From here on the
    // server answers by itself.
    server->faults.holdAnswers = false;
    server->AnswerHeld();
    // The answer can change the screen or open a message; the road is taken again after that has
    // settled.
    Wait(1.5f);

    Reach();
    Click(GetParam().target);
    Wait(0.5f);
    // Two in all: one for the double tap and one for this tap. A count that stays at one means
    // that the control was never let go.
    EXPECT_EQ(Asked(), before + 2) << "a tap after the answer";
}

const SpendingControl kControls[] = {
    {"EnergySlot", nullptr, &SpendingJourney::EnergyModal, "Button_BuySlot", R"("status":"buyEnergySlot")"},
    {"EnergyRefill", [](standin::Account& a) { a.profile.energy_available = 2; }, &SpendingJourney::EnergyModal,
     "Button_BuyRefill", R"("status":"buy","currency":"gold")"},
    {"RefillAndPlayCheck", [](standin::Account& a) { a.profile.energy_available = 0; }, &SpendingJourney::CampaignLevel,
     "Button_NeedEnergy", R"("campaignEnergy":"check")"},
    // Without the gold, the refill is refused, and the question can be asked again.
    {"RefillAndPlayYes",
     [](standin::Account& a) {
         // No energy brings up the offer to refill, and no gold makes the server refuse it. A
         // refill that succeeded would take the offer away before the second visit.
         a.profile.energy_available = 0;
         a.profile.gold = 0;
     },
     &SpendingJourney::RefillAndPlayQuestion, "MessageWindow.confirmButton", R"("campaignEnergy":"buy")"},
    {"RaidRefillCheck", [](standin::Account& a) { a.profile.energy_available = 0; }, &SpendingJourney::RaidsScreen,
     "Button_RaidNeedEnergy", R"("campaignEnergy":"check","level":"raid")"},
    {"RaidRefillYes",
     [](standin::Account& a) {
         // As for the campaign level: the refusal keeps the raid's refill on offer for the second
         // round.
         a.profile.energy_available = 0;
         a.profile.gold = 0;
     },
     &SpendingJourney::RaidRefillQuestion, "MessageWindow.confirmButton", R"("campaignEnergy":"buy","level":"raid")"},
    {"GauntletRefillCheck", [](standin::Account& a) { a.profile.energy_available = 0; },
     &SpendingJourney::GauntletScreen, "Button_NeedEnergy", R"("campaignEnergy":"check","level":"gauntlet")"},
    {"GauntletRefillYes",
     [](standin::Account& a) {
         // The gauntlet uses the same button and the same question as the campaign; the level in
         // the request tells them apart.
         a.profile.energy_available = 0;
         a.profile.gold = 0;
     },
     &SpendingJourney::GauntletRefillQuestion, "MessageWindow.confirmButton",
     R"("campaignEnergy":"buy","level":"gauntlet")"},
    {"GoldChest", nullptr, &SpendingJourney::GoldChestQuestion, "MessageWindow.confirmButton",
     R"("status":"buyChest")"},
    {"Deal", nullptr, &SpendingJourney::DealQuestion, "MessageWindow.confirmButton", R"("status":"deal")"},
    {"Expansion", [](standin::Account& a) { a.profile.gold = 0; }, &SpendingJourney::ExpansionQuestion,
     "MessageWindow.confirmButton", R"("status":"heroesExpansion","itemId":110004)"},
    {"Mastermind", [](standin::Account& a) { a.profile.gold = 0; }, &SpendingJourney::MastermindQuestion,
     "MessageWindow.confirmButton", R"("status":"expansion")"},
    {"HeroLeg", [](standin::Account& a) { a.profile.gold = 0; }, &SpendingJourney::HeroLegQuestion,
     "MessageWindow.confirmButton", R"("status":"heroesExpansion")"},
    {"OpenChest",
     [](standin::Account& a) {
         // A name, a tier and an amount. One chest goes in each round, so the shelf still has some
         // when it is visited again.
         a.belongings.chests = {{"Quillandra", 2, 4}};
     },
     &SpendingJourney::ChestShelf, "Button_OpenOneOfMany", R"("status":"openChests")"},
    {"VendorChests", nullptr, &SpendingJourney::VendorCount, "Button_QuickBuy", R"("status":"buyPellams")"},
    {"Pack",
     [](standin::Account& a) {
         // Two bronze packs are opened in the test, and the third keeps the button usable.
         a.belongings.packs = {3, 0, 0};
     },
     &SpendingJourney::Packs, "Button_BronzePack", R"("status":"openPacks")"},
    {"Burn",
     [](standin::Account& a) {
         // Four copies allow two burns with two left over, so the question about the last copy
         // doesn't come up.
         a.belongings.items = {{20003, 4}};
     },
     &SpendingJourney::Sleeve, "Button_Burn", R"("status":"burnItem")"},
    {"BurnSpares",
     [](standin::Account& a) {
         // The first burn takes the extras of both items. The second finds none left, and its
         // request has to be sent all the same.
         a.belongings.items = {{20003, 4}, {30004, 3}};
     },
     &SpendingJourney::BurnSparesQuestion, "MessageWindow.confirmButton", R"("status":"burnAll")"},
    {"Equip",
     [](standin::Account& a) {
         // Two avatars, because the one already worn can't be the target again: the second round
         // equips the other.
         a.belongings.items = {{80005, 1}, {80006, 1}};
     },
     &SpendingJourney::Avatar, "Button_Equip", R"("status":"equip")"},
    {"OlderPanelBuy", nullptr, &SpendingJourney::OlderBuyPanel, "Button_OlderBuy", R"("status":"buyItem")"},
    {"Prestige", [](standin::Account& a) { a.profile.level = standin::Career::kTopLevel; },
     &SpendingJourney::PrestigeModal, "Button_PrestigeUp", R"("status":"prestigeUp")"},
    {"PowerUp", [](standin::Account& a) { a.profile.plusOneAttack = 5; }, &SpendingJourney::PowerUpQuestion,
     "MessageWindow.confirmButton", R"("usePowerUp":true)"},
    {"CurrencyCheat", nullptr, &SpendingJourney::CheatsModal, "Button_CheatGold", R"("command":"currency")"},
};

// The row's name stands at the end of the test's name, so one control can be run on its own.
INSTANTIATE_TEST_SUITE_P(EveryControl, SpendOnceTest, testing::ValuesIn(kControls),
                         [](const testing::TestParamInfo<SpendingControl>& info) { return info.param.name; });

/// A road to a mode's start, the control that starts it, and the request that the start sends.
struct EnergyPlay {
    const char* name;
    // True for the rows where the mode is started straight from its own button, without the dialog
    // about energy.
    bool energyOff;
    void (SpendingJourney::*reach)();
    const char* target;
    // A piece of the message that starts the mode. The campaign rows share one, as they start the
    // same kind of level by different controls.
    const char* request;
};

void PrintTo(const EnergyPlay& play, std::ostream* out) {
    *out << play.name;
}

class PlayOnceTest : public SpendingJourney, public testing::WithParamInterface<EnergyPlay> {};

// Starting a match takes the player away from the screen, so there is no second round here as
// there is for the purchases: the double tap alone is tested.
TEST_P(PlayOnceTest, ADoubleTapStartsOnce) {
    // Enough energy for the start, so that no refill is offered in its place.
    AccountOf().profile.energy_available = 10;
    // The profile keeps this as a number, 1 for an account that needs no energy any more.
    AccountOf().profile.removedAllEnergy = GetParam().energyOff ? 1 : 0;
    SignIn();
    (this->*GetParam().reach)();
    Wait(0.5f);
    // The server is slow to start the match.
    server->faults.holdAnswers = true;
    DoubleTap(GetParam().target);
    // A level's conversation comes before its start.
    if (CurrentModal() == "story") ReadStory();
    Wait(0.5f);
    // A plain total and no difference: the road stops short of the start, so nothing of this kind
    // was sent before.
    EXPECT_EQ(Sent(GetParam().request).size(), 1);
    server->faults.holdAnswers = false;
    // The held answers are let out once the count is done, so the test doesn't end with the start
    // still waiting.
    server->AnswerHeld();
}

// The use-energy dialog's Play, and the mode's own button where no energy is asked.
const EnergyPlay kEnergyPlays[] = {
    {"CampaignLevel", false, &SpendingJourney::CampaignLevelPlay, "Button_UseEnergy", R"("levelSetup":"mastermind")"},
    {"Raid", false, &SpendingJourney::RaidPlay, "Button_UseEnergy", R"("levelSetup":"raid")"},
    {"Gauntlet", false, &SpendingJourney::GauntletPlay, "Button_UseEnergy", R"("join")"},
    {"FreeCampaignLevel", true, &SpendingJourney::CampaignLevel, "Button_PlayUnlimited",
     R"("levelSetup":"mastermind")"},
    {"LevelStorySkipped", false, &SpendingJourney::LevelStory, "Button_Skip", R"("levelSetup":"mastermind")"},
    {"FreeRaid", true, &SpendingJourney::RaidsScreen, "Button_PlayRaid", R"("levelSetup":"raid")"},
};

// The modes get a suite of their own, with the rows' names in the tests' names as above.
INSTANTIATE_TEST_SUITE_P(EveryMode, PlayOnceTest, testing::ValuesIn(kEnergyPlays),
                         [](const testing::TestParamInfo<EnergyPlay>& info) { return info.param.name; });

// An answer that never comes must not block a control for good. Two ways out are tried in turn:
// the patience running out on a live connection, and the connection being lost.
TEST_F(SpendingJourney, AWaitThatNoAnswerEndsLetsGoInTimeAndWithItsConnection) {
    constexpr const char* kBuySlot = R"("status":"buyEnergySlot")";
    constexpr const char* kSignIn = R"("login":true)";
    AccountOf().profile.gold = 1000;
    SignIn();
    // The number of sign-ins stands for the number of connections made, and is compared twice
    // below.
    const qsizetype signIns = Sent(kSignIn).size();
    EnergyModal();
    server->faults.holdAnswers = true;
    Click("Button_BuySlot");
    // Something else keeps the line alive, but the answer never comes.
    Push(R"({"messageId":"goldUpdate","goldUpdate":1000})");
    // Five seconds are still within the patience, so the next click is swallowed and the count
    // stays at 1.
    Wait(5);
    Click("Button_BuySlot");
    EXPECT_EQ(Sent(kBuySlot).size(), 1);
    // Together with the five seconds before, this is longer than the patience counted from the
    // first click.
    Wait(AwaitedAnswers::kPatienceSeconds);
    Click("Button_BuySlot");
    EXPECT_EQ(Sent(kBuySlot).size(), 2) << "after a long wait";
    // Without this check a quiet reconnection could have freed the button, and not the patience.
    EXPECT_EQ(Sent(kSignIn).size(), signIns) << "on a line that stayed up";

    // What was sent on a lost line is not answered on the next.
    server->Drop(Link::Master);
    // Answers flow again, so that the new sign-in can be completed. The second request was sent on
    // the old line and is still open when that line drops.
    server->faults.holdAnswers = false;
    // Both conditions count: a new sign-in has been sent, and the client is back at the main menu,
    // where the road to the energy dialog begins.
    ASSERT_TRUE(WaitUntil([&] { return Sent(kSignIn).size() > signIns && CurrentMenu() == "Main"; }, 17));
    EnergyModal();
    Click("Button_BuySlot");
    Wait(0.5f);
    // The click comes soon after the reconnection. It goes out because the lost line took its open
    // request with it.
    EXPECT_EQ(Sent(kBuySlot).size(), 3) << "after a new connection";
}

// A refusal is an answer too: it has to free the play button just as a started raid would.
TEST_F(SpendingJourney, ARaidThatTheServerWillNotStartCanBeAskedForAgain) {
    constexpr const char* kCreateRaid = R"("levelSetup":"raid")";
    // Without energy to ask for, the raid's own button sends the request, with no dialog between.
    AccountOf().profile.removedAllEnergy = 1;
    SignIn();
    RaidsScreen();
    // The raid ended since the screen last heard.
    server->Get<standin::Raids>().raid.endsAt = server->Now();
    Click("Button_PlayRaid");
    ASSERT_TRUE(WaitForText("The raid is over. The next one is coming."));
    Click("MessageWindow.oneButton");
    // The raid is still over, so the same refusal awaits this click. What matters is that the
    // request goes out.
    Click("Button_PlayRaid");
    Wait(0.5f);
    EXPECT_EQ(Sent(kCreateRaid).size(), 2);
}

// The two buttons send the same command and differ in the currency. Waiting is kept for each
// currency, so an open request for gold must not stop one for silver.
TEST_F(SpendingJourney, TheOtherCurrencysButtonIsNotHeldByTheFirst) {
    SignIn();
    CheatsModal();
    server->faults.holdAnswers = true;
    // The third click falls while the gold request is still unanswered, so it is dropped: one
    // request for each currency remains.
    Click("Button_CheatGold");
    Click("Button_CheatSilver");
    Click("Button_CheatGold");
    Wait(0.5f);
    EXPECT_EQ(Sent(R"("currency":"gold")").size(), 1);
    EXPECT_EQ(Sent(R"("currency":"silver")").size(), 1);
    server->faults.holdAnswers = false;
    server->AnswerHeld();
}

// The client shows a pack that the server no longer has. After the refusal the list must be usable
// again, and not left waiting for a pack to open.
TEST_F(SpendingJourney, ARefusedPackLeavesThePacksReadyToOpen) {
    constexpr const char* kOpenPacks = R"("status":"openPacks")";
    AccountOf().belongings.packs = {1, 0, 0};
    SignIn();
    Packs();
    // The client has to hear of the pack before it is taken away on the server; otherwise the
    // button could not be clicked at all.
    ASSERT_TRUE(WaitForText("x1"));
    // The pack went elsewhere since the client last heard.
    AccountOf().belongings.packs = {0, 0, 0};
    Click("Button_BronzePack");
    ASSERT_TRUE(WaitForText("You have no such pack to open."));
    Click("MessageWindow.oneButton");
    // Back in the state in which packs can be chosen, with the message closed.
    EXPECT_EQ(Inventory::Reference->packInventoryStates->currentState, "open");

    // The pack is returned on the server alone. The click below shows that the client still offers
    // it after the refusal.
    AccountOf().belongings.packs = {1, 0, 0};
    Click("Button_BronzePack");
    ASSERT_TRUE(WaitUntil([] { return PlayerOpenPack::Reference->packMenuStates->currentState == "PlayerOpenPack"; }));
    // The refused request and the one that opened the pack.
    EXPECT_EQ(Sent(kOpenPacks).size(), 2);
}

}  // namespace
