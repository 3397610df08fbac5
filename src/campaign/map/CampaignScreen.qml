import QtQuick
import Tessaran

// The campaign: a map of pages ("core", "amberfell", "lanterns", "3d", "Boss") with a place for each mastermind, the
// stage boss and each hero's leg, and the page "levels", which lists a world's levels beside the selected one.
MenuScreen {
    id: screen

    name: "Campaign"
    displayName: "Campaign"
    description: ""
    backdrop: ""

    CampaignManager {
        loading: loadingMap
    }
    HeroManager {}
    ButtonManager_Campaign { id: buttons; stageTabSelection: stageTabs.selection }
    UpdateUI_Campaign {
        backgroundImage: levelBackground
        characterImage: characterPortrait
        mastermindLevelsParent: mastermindNodes
        heroLevelsParent: heroNodes
        levelSelection: selectionMark
        heroLevels: [heroNodes, hero1, hero2, hero3]
        masterminds: [pages, ysmay, zurm, zelvane, cindrax, jowlsy, quessa, kalthis, xandrel]
        bosses: [boss]
        heroes: [sorrelin, kiyora, fennick, ravindel, harlowe, thaddock, hoshia, tikka, brannoc, wendle, tiberon, mirelle, villagers]
        expansionStates: pageStates
        mmLevelArrowStates: worldArrows
        mmPageArrowStates: pageArrows
        mastermindKZRNames: ["None", "YsmayMindtwist", "ZurmMirebane", "ZelvaneExilebrand", "CindraxStormmaw", "Jowlsy", "Quessa", "Kalthis", "Xandrel"]
        stageSelectionWindow: [stageWindow]
        pathMapPart: pathMapPart
        stageSelectionTabs: [stageTabs.selection]
        currentStageText: [stageTitle]
    }
    EpicCampaignManager {
        expansionBackgroundImages: [core.land, amberfell.land, lanterns.land]
        mmAvatarImages: [ysmay.portrait, ysmay.lockedPortrait, zurm.portrait, zurm.lockedPortrait, zelvane.portrait, zelvane.lockedPortrait, cindrax.portrait, cindrax.lockedPortrait, jowlsy.portrait, jowlsy.lockedPortrait, quessa.portrait, quessa.lockedPortrait, kalthis.portrait, kalthis.lockedPortrait, xandrel.portrait, xandrel.lockedPortrait]
        heroCanvases: [amberfellHeroes, lanternHeroes, threeD]
        leaderboardImage: leaderboardIcon
    }

    SceneObject {
        id: pages

        name: "Pages"
        anchors { fill: parent; topMargin: Theme.headerHeight - 10 }

        States { id: pageStates; fromChildren: true; initial: "core" }

        MapPage {
            id: core
            name: "core"
            background: "CampaignBackgrounds/Core"
            road: [Qt.point(300, 640), Qt.point(760, 420), Qt.point(1180, 640), Qt.point(1620, 400)]

            CampaignScreenWorld { campaignButtons: buttons; id: ysmay; name: "MM_Ysmay"; member: "YsmayMindtwist"; title: "Ysmay"; x: 200; y: 520 }
            CampaignScreenWorld { campaignButtons: buttons; id: zurm; name: "MM_Zurm"; member: "ZurmMirebane"; title: "Zurm"; x: 660; y: 300 }
            CampaignScreenWorld { campaignButtons: buttons; id: zelvane; name: "MM_Zelvane"; member: "ZelvaneExilebrand"; title: "Zelvane"; x: 1080; y: 520 }
            CampaignScreenWorld { campaignButtons: buttons; id: cindrax; name: "MM_Cindrax"; member: "CindraxStormmaw"; title: "Cindrax"; x: 1520; y: 280 }
        }
        MapPage {
            id: amberfell
            name: "amberfell"
            background: "CampaignBackgrounds/Amberfell"
            road: [Qt.point(360, 380), Qt.point(1000, 560)]

            CampaignScreenWorld { campaignButtons: buttons; id: jowlsy; name: "MM_Jowlsy"; member: "Jowlsy"; title: "Jowlsy"; x: 260; y: 260 }
            CampaignScreenWorld { campaignButtons: buttons; id: quessa; name: "MM_Quessa"; member: "Quessa"; title: "Quessa"; x: 900; y: 440 }
            SceneObject {
                id: amberfellHeroes
                anchors.fill: parent

                Row {
                    x: 1260
                    y: 90
                    spacing: 14
                    CampaignScreenLeg { campaignButtons: buttons; id: sorrelin; name: "Character_Sorrelin"; member: "Sorrelin"; title: "Sorrelin" }
                    CampaignScreenLeg { campaignButtons: buttons; id: kiyora; name: "Character_Kiyora"; member: "Kiyora"; title: "Kiyora" }
                    CampaignScreenLeg { campaignButtons: buttons; id: fennick; name: "Character_Fennick Slipcloak"; member: "FennickSlipcloak"; title: "Fennick" }
                }
                Row {
                    x: 1330
                    y: 420
                    spacing: 14
                    CampaignScreenLeg { campaignButtons: buttons; id: ravindel; name: "Character_Ravindel Starmarked"; member: "RavindelStarmarked"; title: "Ravindel" }
                    CampaignScreenLeg { campaignButtons: buttons; id: harlowe; name: "Character_Harlowe"; member: "Harlowe"; title: "Harlowe" }
                }
            }
        }
        MapPage {
            id: lanterns
            name: "lanterns"
            background: "CampaignBackgrounds/Lanterns"
            road: [Qt.point(360, 560), Qt.point(1000, 360)]

            CampaignScreenWorld { campaignButtons: buttons; id: kalthis; name: "MM_Kalthis"; member: "Kalthis"; title: "Kalthis"; x: 260; y: 440 }
            CampaignScreenWorld { campaignButtons: buttons; id: xandrel; name: "MM_Xandrel"; member: "Xandrel"; title: "Xandrel"; x: 900; y: 240 }
            SceneObject {
                id: lanternHeroes
                anchors.fill: parent

                Row {
                    x: 1260
                    y: 90
                    spacing: 14
                    CampaignScreenLeg { campaignButtons: buttons; id: thaddock; name: "Character_Thaddock"; member: "Thaddock"; title: "Thaddock" }
                    CampaignScreenLeg { campaignButtons: buttons; id: hoshia; name: "Character_Hoshia"; member: "Hoshia"; title: "Hoshia" }
                    CampaignScreenLeg { campaignButtons: buttons; id: tikka; name: "Character_Tikka Moanui"; member: "TikkaMoanui"; title: "Tikka" }
                }
                Row {
                    x: 1330
                    y: 420
                    spacing: 14
                    CampaignScreenLeg { campaignButtons: buttons; id: brannoc; name: "Character_Brannoc Wardmantle"; member: "BrannocWardmantle"; title: "Brannoc" }
                    CampaignScreenLeg { campaignButtons: buttons; id: wendle; name: "Character_Wendle"; member: "Wendle"; title: "Wendle" }
                }
            }
        }
        MapPage {
            name: "3d"
            background: "CampaignBackgrounds/Lanterns 2"

            SceneObject {
                id: threeD
                anchors.fill: parent

                Row {
                    anchors.centerIn: parent
                    spacing: 80
                    CampaignScreenLeg { campaignButtons: buttons; id: tiberon; lockedMethod: "ShowBuy3DScreen"; name: "Character_Tiberon Stoutheart"; member: "TiberonStoutheart"; title: "Tiberon"; size: 220 }
                    CampaignScreenLeg { campaignButtons: buttons; id: mirelle; lockedMethod: "ShowBuy3DScreen"; name: "Character_Mirelle"; member: "Mirelle"; title: "Mirelle"; size: 220 }
                    CampaignScreenLeg { campaignButtons: buttons; id: villagers; lockedMethod: "ShowBuy3DScreen"; name: "Character_Special Villagers"; member: "SpecialVillagers"; title: "Villagers"; size: 220 }
                }
            }
        }
        MapPage {
            name: "Boss"
            background: "CampaignBackgrounds/Boss Levels"

            MapButton {
                id: boss
                name: "MM_Boss"
                anchors.centerIn: parent
                size: 300
                picture: "HeroProfilePics/Boss"
                title: "Stage Boss"
                Listener { source: boss.open; target: buttons; method: "OpenBossLevels" }
                Listener { source: boss.locked; target: buttons; method: "ShowMastermindDependency" }
            }
        }
        Page {
            name: "levels"

            Picture { id: levelBackground; name: "Image_LevelBackground"; anchors.fill: parent; fit: "cover" }
            Rectangle { anchors.fill: parent; color: "#66070812" }
            Picture { id: characterPortrait; name: "Image_Character"; x: 30; y: 40; width: 300; height: 300; radius: 150; fit: "cover" }

            SceneObject {
                id: nodes
                x: 60
                y: 330
                width: 1060
                height: 560

                SceneObject {
                    id: mastermindNodes
                    name: "MastermindLevels"
                    anchors.fill: parent

                    LevelNode { x: 0; y: 230 }
                    LevelNode { x: 180; y: 60 }
                    LevelNode { x: 360; y: 230 }
                    LevelNode { x: 540; y: 60 }
                    LevelNode { x: 720; y: 230 }
                    LevelNode { x: 880; y: 60 }
                }
                SceneObject {
                    id: heroNodes
                    name: "HeroLevels"
                    anchors.fill: parent
                    active: false

                    LevelNode { id: hero1; x: 120; y: 200; label: "1"; Listener { source: hero1.button; target: buttons; method: "GetHeroLevelSetup"; argument: 1 } }
                    LevelNode { id: hero2; x: 440; y: 60; label: "2"; Listener { source: hero2.button; target: buttons; method: "GetHeroLevelSetup"; argument: 2 } }
                    LevelNode { id: hero3; x: 760; y: 200; label: "3"; Listener { source: hero3.button; target: buttons; method: "GetHeroLevelSetup"; argument: 3 } }
                }
                SceneObject {
                    id: selectionMark
                    name: "LevelSelection"
                    width: 190
                    height: 190
                    active: false
                    z: -1
                    Halo { reach: 16; radius: 95 }
                }
            }
            SceneObject {
                x: 360
                y: 40
                width: 760
                height: 120

                States {
                    id: worldArrows
                    stateList: [
                        State { sName: "right"; goState: [nextWorld] },
                        State { sName: "left"; goState: [previousWorld] },
                        State { sName: "both"; goState: [nextWorld, previousWorld] }
                    ]
                }
                Button { id: previousWorld; name: "Button_PreviousWorld"; width: 300; text: "Previous"; icon: "previous-button"; Listener { target: buttons; method: "OpenMasterMindLevels"; argument: -1 } }
                Button { id: nextWorld; name: "Button_NextWorld"; x: 400; width: 300; text: "Next"; icon: "next-button"; Listener { target: buttons; method: "OpenMasterMindLevels"; argument: 1 } }
            }
            LevelPanel {}
        }
    }

    SceneObject {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        height: 100

        States {
            id: pageArrows
            stateList: [
                State { sName: "right"; goState: [pageUp] },
                State { sName: "left"; goState: [pageDown] },
                State { sName: "both"; goState: [pageUp, pageDown] }
            ]
        }
        Button { id: pageDown; name: "Button_PageDown"; anchors.left: parent.left; width: 260; text: "Back"; icon: "previous-button"; Listener { target: buttons; method: "ChangeExpansionState"; argument: -1 } }
        Button { id: pageUp; name: "Button_PageUp"; anchors.right: parent.right; width: 260; text: "Onward"; icon: "next-button"; Listener { target: buttons; method: "ChangeExpansionState"; argument: 1 } }
    }
    Row {
        // Between the header's title and the balances, in line with them.
        x: 680
        y: Theme.margin + 4
        spacing: 10

        Button {
            name: "Button_StageSelection"
            width: 350
            fontSize: 20
            text: stageTitle.text || "Stages"
            icon: "treasure-map"
            Listener { call: "UpdateUI_Campaign.ToggleStageSelectionWindow"; argument: true }
            Label { id: stageTitle; name: "Text_Stage"; decoration: true; visible: false }
        }
        Button { name: "Button_PathMap"; width: 80; icon: "path-distance"; Listener { call: "UpdateUI_Campaign.TogglePathMap"; argument: true } }
        Button { name: "Button_Leaderboard"; width: 80; bare: true; Listener { target: buttons; method: "OpenCampaignLeaderboard" } Picture { id: leaderboardIcon; anchors.fill: parent; source: "UI/Button_Leaderboard" } }
    }
    // Loot boxes that levels have left on the road, each on a spot of its own.
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: 24

        LootManager {
            lootBoxParent: lootSpots
            lootCount: lootCount
            lootBox: Component {
                SceneObject {
                    name: "LootBox"
                    width: 96
                    height: 96
                    Button {
                        name: "Button_LootBox"
                        anchors.fill: parent
                        bare: true
                        Picture { anchors.fill: parent; source: "Rewards/random_chest" }
                    }
                }
            }
        }
        Label { id: lootCount; name: "Text_LootCount"; anchors.verticalCenter: parent.verticalCenter; fontSize: 26; bold: true; active: false }
        SceneObject {
            id: lootSpots
            name: "LootSpots"
            width: 6 * 96 + 5 * 16
            height: 96
            Row {
                spacing: 16
                SceneObject { name: "Spot_0"; width: 96; height: 96 }
                SceneObject { name: "Spot_1"; width: 96; height: 96 }
                SceneObject { name: "Spot_2"; width: 96; height: 96 }
                SceneObject { name: "Spot_3"; width: 96; height: 96 }
                SceneObject { name: "Spot_4"; width: 96; height: 96 }
                SceneObject { name: "Spot_5"; width: 96; height: 96 }
            }
        }
    }
    SceneObject {
        id: stageWindow

        name: "StageSelection"
        anchors.centerIn: parent
        width: 1420
        height: 260
        active: false
        blocking: true

        Panel { anchors.fill: parent }
        Heading { x: 32; y: 24; text: "Choose a stage" }
        Button { name: "Button_CloseStages"; anchors { right: parent.right; top: parent.top; margins: 20 } width: 64; icon: "cross-mark"; Listener { call: "UpdateUI_Campaign.ToggleStageSelectionWindow"; argument: false } }
        TabBar { id: stageTabs; x: 32; y: 120 }
    }
    Later {
        id: pathMapPart
        whenAsked: true
        PathMap { anchors { fill: parent; topMargin: Theme.headerHeight - 10 } }
    }
    SceneObject {
        id: loadingMap
        name: "Loading_Map"
        anchors.fill: parent
        active: false
        Rectangle { anchors.fill: parent; color: Theme.dimmer }
        Spinner { anchors.centerIn: parent }
    }
}
