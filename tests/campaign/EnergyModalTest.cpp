// The energy modal: what gold buys, and the refusals that the server gives when there is nothing to buy.

#include "campaign/CampaignJourney.h"
#include "campaign/energy/EnergyManager.h"
#include "foundation/states/States.h"

namespace {

using EnergyModalTest = CampaignJourney;

// The prices add up over the test: the refused refill costs nothing, the slot 100 and the later
// refill 50, which makes 150 in the end. The slot raises the most from 10 to 11.
TEST_F(EnergyModalTest, AFullBarRefusesARefillAndGoldBuysASlot) {
    const int gold = AccountOf().profile.gold;
    SignIn();
    Click("Button_Energy");
    ASSERT_EQ(CurrentModal(), "Energy");
    ASSERT_TRUE(WaitForText("50g"));
    EXPECT_TRUE(driver.Shows("100g"));
    Wait(0.5f);
    Look("energy");

    Click("Button_BuyRefill");
    ASSERT_TRUE(WaitForText("Your energy is full"));
    EXPECT_EQ(AccountOf().profile.gold, gold);

    Click("Button_BuySlot");
    ASSERT_TRUE(WaitForText("You got a new energy slot!"));
    EXPECT_EQ(AccountOf().profile.max_energy, 11);
    EXPECT_EQ(AccountOf().profile.gold, gold - 100);
    EXPECT_TRUE(driver.Shows("11/11"));
    Click("MessageWindow.oneButton");

    // The refill needs room in the bar, so the energy is lowered on the server before the modal is
    // opened again. It fills up to 11, which shows that the bought slot counts.
    AccountOf().profile.energy_available = 3;
    Click("Button_Energy");
    ASSERT_TRUE(WaitForText("50g"));
    Click("Button_BuyRefill");
    ASSERT_TRUE(WaitUntil([&] { return AccountOf().profile.energy_available == 11; }));
    EXPECT_EQ(AccountOf().profile.gold, gold - 150);
}

// The question is answered both ways in one lobby. Denying keeps the lobby open, so the same
// button can ask again, and confirming closes it and leads back to the play menu.
TEST_F(EnergyModalTest, FromAnOwnLobbyTheEnergyButtonFirstOffersToCloseIt) {
    SignIn();
    OpenMode("Mode_Friends");
    Click("Button_SetUpFriends");
    Click("Button_StartMatch");
    ASSERT_TRUE(WaitForMenu("PrivateMatch"));

    Click("Button_Energy");
    ASSERT_TRUE(WaitForText("Do you want to close the private match you started?"));
    EXPECT_NE(CurrentModal(), "Energy") << "the question comes first";
    Click("MessageWindow.denyButton");
    EXPECT_EQ(CurrentMenu(), "PrivateMatch");

    Click("Button_Energy");
    Click("MessageWindow.confirmButton");
    ASSERT_TRUE(WaitForMenu("Play"));
    EXPECT_FALSE(Sent(R"("close":"true")").isEmpty());
}

}  // namespace
