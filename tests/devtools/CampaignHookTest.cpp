// The campaign map with progress that a developer sets in place of the server's.

#include "campaign/CampaignJourney.h"
#include "campaign/levels/CampaignManager.h"
#include "devtools/debug/DebugScripts.h"

namespace {

class CampaignHookTest : public CampaignJourney, public testing::WithParamInterface<bool> {
protected:
    // The parameter says whether this is a debug build. It is set in the constructor, which
    // GoogleTest runs before SetUp.
    CampaignHookTest() { platform.debugBuild = GetParam(); }
};

TEST_P(CampaignHookTest, TheMapTakesTheTestedProgressOnlyInADebugBuild) {
    SignIn();
    UnitTest_Campaign& test = *Component::FindAny<UnitTest_Campaign>();
    test.testing = true;
    test.highestMMLevel = 5;
    test.highestServerLevel = 4;
    OpenMap();
    const CampaignSetup& shown = CampaignManager::Reference->currentSetup;
    // One comparison serves both builds: with true the map must show 5 and 4, with false it must
    // not show that pair.
    EXPECT_EQ(shown.highestWorld == 5 && shown.highestServerLevel == 4, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Builds, CampaignHookTest, testing::Values(true, false),
                         [](const auto& build) { return build.param ? "Debug" : "Release"; });

}  // namespace
