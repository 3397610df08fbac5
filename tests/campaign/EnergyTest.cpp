/*
 * Checks how the energy bar turns plain numbers into slots, and how the countdown turns seconds
 * into text. The bar is built alone from a line of markup, with no server and no sign-in, and is
 * driven through SetEnergy and SetCost. What it then shows is read back from its list of slots.
 * Slots once made are kept and hidden, and a hidden bar puts its drawing off until it is shown, so
 * the order of these calls matters.
 */
#include "campaign/energy/EnergyBar.h"
#include "foundation/states/States.h"
#include "support/ClientTest.h"

namespace {

class EnergyBarTest : public ClientTest {
protected:
    // The base class has to set up its part first, since Show needs it to build the bar.
    void SetUp() override {
        ClientTest::SetUp();
        bar = Show("EnergyTube {}")->Find<EnergyBar>();
    }
    /// The look of each slot, "-" for a hidden one or one not made, up to the count asked.
    QStringList Looks(int count) {
        QStringList looks;
        for (int i = 0; i < count; ++i) {
            // The index is compared before the slot is touched, so asking for more slots than were
            // made gives "-" instead of reading past the end.
            const bool shown = i < bar->energySlots.size() && bar->energySlots[i]->Object()->IsActive();
            looks << (shown ? bar->energySlots[i]->currentState : "-");
        }
        return looks;
    }
    int ShownSlots() {
        return int(
            std::ranges::count_if(bar->energySlots, [](const auto& slot) { return slot->Object()->IsActive(); }));
    }

    Ref<EnergyBar> bar;
};

// In the first case 3 of 5 are held and the cost is 2. The last two held are marked as to be used,
// the first empty slot counts down, the next is used, and one more after the five is for sale. A
// cost above what is held, 4 with 2 held, marks just the held ones.
TEST_F(EnergyBarTest, EachSlotShowsWhetherItIsHeldSpentComingOrForSale) {
    struct Case {
        int available, most, cost;
        QStringList looks;
    } cases[] = {
        {3, 5, 2, {"ready", "willbeused", "willbeused", "countdown", "used", "purchaseable", "-"}},
        {0, 5, 0, {"countdown", "used", "used", "used", "used", "purchaseable", "-"}},
        {5, 5, 0, {"ready", "ready", "ready", "ready", "ready", "purchaseable", "-"}},
        {2, 5, 4, {"willbeused", "willbeused", "countdown", "used", "used", "purchaseable", "-"}},
    };
    for (const Case& each : cases) {
        bar->SetEnergy(each.available, each.most, 0, each.cost);
        EXPECT_EQ(Looks(7), each.looks) << each.available << " of " << each.most << " costing " << each.cost;
    }
    bar->SetCost(1);
    EXPECT_EQ(Looks(3), QStringList({"ready", "willbeused", "countdown"})) << "the last energy drawn is kept";
}

// One slot more than the most energy is made, for the one on sale, so 5 gives 6. The number made
// never shrinks: 4 after 9 keeps 10 and shows 5. A most of 40 stops at kMostSlots, and -3 hides
// all 16.
TEST_F(EnergyBarTest, SlotsAreMadeAsTheMostEnergyGrowsAndHiddenAsItShrinks) {
    EXPECT_TRUE(bar->energySlots.empty()) << "none before the energy is known";
    const struct {
        int most, made, shown;
    } cases[] = {{5, 6, 6}, {9, 10, 10}, {4, 10, 5}, {40, EnergyBar::kMostSlots, EnergyBar::kMostSlots}, {-3, 16, 0}};
    for (const auto& each : cases) {
        bar->SetEnergy(2, each.most, 0, 0);
        EXPECT_EQ(bar->energySlots.size(), each.made) << "most " << each.most;
        EXPECT_EQ(ShownSlots(), each.shown) << "most " << each.most;
    }
    bar->SetEnergy(2, 4, 0, 0);
    EXPECT_EQ(Looks(6), QStringList({"ready", "ready", "countdown", "used", "purchaseable", "-"}))
        << "a slot made earlier shows again as it is now";
}

TEST_F(EnergyBarTest, AHiddenBarMakesAndDrawsItsSlotsWhenItIsShown) {
    bar->Object()->SetActive(false);
    bar->SetEnergy(1, 3, 0, 0);
    bar->SetCost(1);
    EXPECT_TRUE(bar->energySlots.empty());
    bar->Object()->SetActive(true);
    EXPECT_EQ(Looks(5), QStringList({"willbeused", "countdown", "used", "purchaseable", "-"}))
        << "drawn with the last energy and cost it was given";

    // Hiding a bar that already has slots must not redraw them, so the second slot keeps the look
    // of the earlier numbers until the bar is shown.
    bar->Object()->SetActive(false);
    bar->SetEnergy(3, 3, 0, 0);
    EXPECT_EQ(bar->energySlots[1]->currentState, "countdown") << "its slots are kept as they were while it is hidden";
    bar->Object()->SetActive(true);
    EXPECT_EQ(Looks(4), QStringList({"ready", "ready", "ready", "purchaseable"}));
}

// The energy is set twice on purpose, because a mirroring that flipped the scale at each drawing
// would be undone by the second call.
TEST_F(EnergyBarTest, TheSlotsOfAPairFaceEachOther) {
    bar->SetEnergy(1, 4, 0, 0);
    bar->SetEnergy(1, 4, 0, 0);
    EXPECT_GT(bar->energySlots[0]->Object()->LocalScale().x(), 0);
    EXPECT_LT(bar->energySlots[1]->Object()->LocalScale().x(), 0) << "mirrored once, however often it is drawn";
    EXPECT_LT(bar->energySlots[1]->Object()->Descendant("timer")->LocalScale().x(), 0)
        << "and its countdown turned back, so that it reads forwards";
}

// Above 30 seconds the time is rounded to whole minutes, so 31 gives one minute while 30 still
// reads as seconds. Halves go to the even minute: 90 seconds are 1.5 and give 2, 150 are 2.5 and
// also give 2, and 3930 are 65.5 and give 66, shown as 1h 6m.
TEST(EnergyCountdownTest, HoursAndMinutesAboveHalfAMinuteAndSecondsBelow) {
    struct Case {
        double seconds;
        const char* shown;
    } cases[] = {{2700, "0h 45m"}, {31, "0h 1m"},   {30, "30s"}, {90, "0h 2m"},
                 {150, "0h 2m"},   {3930, "1h 6m"}, {0.4, "0s"}};
    for (const Case& each : cases) EXPECT_EQ(EnergyCountdown::Format(each.seconds), each.shown) << each.seconds;
}

}  // namespace
