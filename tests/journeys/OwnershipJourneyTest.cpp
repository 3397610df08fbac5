/*
 * Checks that a profile pushed after sign-in renews the lists to choose from: the active schemes
 * go from 8 to 12, and the last active mastermind is one that the player owns.
 */
#include "catalogue/lists/UIMasterMindManager.h"
#include "catalogue/lists/UISchemeManager.h"
#include "journeys/JourneyTest.h"

namespace {

using OwnershipJourney = JourneyTest;

TEST_F(OwnershipJourney, EachProfileFromTheServerRefreshesWhatCanBeChosen) {
    SignIn();
    EXPECT_EQ(UISchemeManager::Reference->activeSchemes.size(), 8);

    Push(R"({"messageId":"profileData","profileData":{"highestServerLevel":6,"amberfell":1}})");
    EXPECT_EQ(UISchemeManager::Reference->activeSchemes.size(), 12);
    const Character& newest = *UIMasterMindManager::Reference->activeMasterminds.back();
    EXPECT_EQ(newest.name, "Quessa Epic");
    EXPECT_EQ(newest.owned, 1);
}

}  // namespace
