import QtQuick
import Tessaran

// The test components, run through the console in a debug build. See TestBaseClass.h.
SceneObject {
    name: "TestHarness"

    TestServerResponse {}
    TestButtonListeners {}
    DebugActiveStates {}
    UnitTest_Campaign {}
    UnitTest_ChestPercentages {}
    PresigeTest {}
    StoreTest { testCharacterName: "QuillandraDawnmere" }
    MyUnitTest { mastermind: "Cindrax Stormmaw Epic" }
    UnitTest_RewardManager { rewardString: "1 random_chest" }
    TEST_SpectatorMenu { usernames: ["Ann", "Bo", "Cyd"] }
    Test_MatchResults { json: '{"win":true,"lobbyType":4,"gameOverReason":"The mastermind fell."}' }
    Test_MissingGuildHallCard {}
    Test_GlobalChat {}
    Test_ForceLogout {}
    Test_PageCounter {}
    Test_Rewards { rewardString: "1 random_chest" }
    Test_ScoreTracker { effector: "Test" }
    Test_ServerJsonIssues { aLotOfData: "A long client log, repeated to see what a large request does." }
    Test_StageData {}
    Test_Tournament {}
    Test_ViewPiles {}
    Test_Allies {}
    Test_AsyncHttp {}
    Test_PageViewer {}
    Test_ScoreInfo {}
    Test_Slides { topicString: "Game UI Info" }
    Test_TabSelection {}
    Test_UpgradeExpansion {}
    Test_MenuFeature {}
    Test_AngleTest {}
    Test_AlliesRecruitFX {}
    Test_MenuCard {}
    Test_ItemViewer {}
    Test_Modal_ItemViewer {}
    Test_SilverShop {}
}
