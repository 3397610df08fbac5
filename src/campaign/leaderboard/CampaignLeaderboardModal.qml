import QtQuick
import Tessaran

// The campaign's players by tier: your own neighbourhood and each tier's list, the tiers' ranges and rewards, and how
// far you are into yours.
Modal {
    name: "CampaignLeaderboard"
    title: "Campaign leaderboard"
    width: 1700
    height: 900

    CampaignLeaderboard {
        thresholdText: [t0.range, t1.range, t2.range, t3.range, t4.range, t5.range]
        tierColors: ["#8a8fa8", "#b07a45", "#c0c6d6", "#e2b85c", "#7fd1d8", "#c86bff"]
        rankText: rank
        tierTitle: title
        tierScores: scores
        tierImage: badge
        tierVPMask: bar
        tierReward: [t0.reward, t1.reward, t2.reward, t3.reward, t4.reward, t5.reward]
        epicTextObj: epicNote
        refreshTimer: refreshCountdown
        leaderboardCell: Component { RaidRow { name: "Cell_Leader" } }
        cellParent: list
    }
    UpdateUI_CampaignLeaderboard { tabStates: tabs }
    ButtonManager_CampaignLeaderboard { id: boardButtons; stageTabSelection: boardStages.selection }

    SceneObject {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 960

        States {
            id: tabs
            stateList: [
                State { sName: "self"; goState: [selfTab.mark] },
                State { sName: "unranked"; goState: [unrankedTab.mark] },
                State { sName: "bronze"; goState: [bronzeTab.mark] },
                State { sName: "silver"; goState: [silverTab.mark] },
                State { sName: "gold"; goState: [goldTab.mark] },
                State { sName: "platinum"; goState: [platinumTab.mark] },
                State { sName: "legend"; goState: [legendTab.mark] }
            ]
        }
        Row {
            spacing: 8
            CampaignLeaderboardModalTierTab { tabButtons: boardButtons; id: selfTab; tier: "self"; text: "My Rank" }
            CampaignLeaderboardModalTierTab { tabButtons: boardButtons; id: unrankedTab; tier: "unranked"; text: "Unranked" }
            CampaignLeaderboardModalTierTab { tabButtons: boardButtons; id: bronzeTab; tier: "bronze"; text: "Bronze" }
            CampaignLeaderboardModalTierTab { tabButtons: boardButtons; id: silverTab; tier: "silver"; text: "Silver" }
            CampaignLeaderboardModalTierTab { tabButtons: boardButtons; id: goldTab; tier: "gold"; text: "Gold" }
            CampaignLeaderboardModalTierTab { tabButtons: boardButtons; id: platinumTab; tier: "platinum"; text: "Platinum" }
            CampaignLeaderboardModalTierTab { tabButtons: boardButtons; id: legendTab; tier: "legend"; text: "Legend" }
        }
        Row {
            y: 80
            spacing: 20
            Heading { id: title; name: "Text_TierTitle"; fontSize: 34 }
            Label { id: scores; name: "Text_TierScores"; anchors.verticalCenter: parent.verticalCenter; color: Theme.muted }
        }
        Button { name: "Button_LeaderboardStages"; x: 500; y: 76; width: 280; height: 60; fontSize: 20; text: "Other stages"; icon: "treasure-map"; Listener { call: "UpdateUI_Campaign.ToggleStageSelectionWindow"; argument: true } }
        Label { id: refresh; name: "Text_Refresh"; x: 800; y: 92; fontSize: 20; color: Theme.muted; TimeStampCountdownSimple { id: refreshCountdown } }
        ScrollView {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 140 }
            emptyText: "Nobody has a campaign score here yet."
            ColumnGroup { id: list; width: parent.width; spacing: 8 }
        }
    }
    SceneObject {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 600

        Row {
            spacing: 16
            Picture { id: badge; name: "Image_Tier"; width: 80; height: 80; radius: 40; solid: true; Glyph { anchors.centerIn: parent; width: 52; icon: "laurel-crown"; color: Theme.ink } }
            Column {
                Label { text: "Your rank"; color: Theme.muted; fontSize: 20 }
                Label { id: rank; name: "Text_Rank"; titled: true; fontSize: 36 }
            }
        }
        Label { id: epicNote; name: "Text_Epic"; x: 200; y: 50; width: 120; text: "Epic stage"; color: Theme.attack; bold: true; active: false }
        Rectangle { y: 104; width: parent.width; height: 24; radius: 12; color: Theme.well; border { width: 1; color: Theme.line } }
        Picture { id: bar; name: "Image_TierBar"; x: 2; y: 106; width: parent.width - 4; height: 20; radius: 10; solid: true; color: Theme.gold }
        Column {
            y: 150
            width: parent.width
            spacing: 10
            CampaignLeaderboardModalTier { tabButtons: boardButtons; id: t5; tier: "legend"; title: "Legend" }
            CampaignLeaderboardModalTier { tabButtons: boardButtons; id: t4; tier: "platinum"; title: "Platinum" }
            CampaignLeaderboardModalTier { tabButtons: boardButtons; id: t3; tier: "gold"; title: "Gold" }
            CampaignLeaderboardModalTier { tabButtons: boardButtons; id: t2; tier: "silver"; title: "Silver" }
            CampaignLeaderboardModalTier { tabButtons: boardButtons; id: t1; tier: "bronze"; title: "Bronze" }
            CampaignLeaderboardModalTier { tabButtons: boardButtons; id: t0; tier: "unranked"; title: "Unranked" }
        }
        Button { name: "Button_ScoreCalculator"; anchors { right: parent.right; top: parent.top } width: 330; fontSize: 20; text: "How scores add up"; icon: "abacus"; Listener { target: boardButtons; method: "ShowScoreCalculator" } }
    }

    // The stages, to see the board of another.
    SceneObject {
        name: "LeaderboardStageSelection"
        linkedTo: "UpdateUI_Campaign.stageSelectionWindow"
        anchors.centerIn: parent
        width: 1420
        height: 220
        active: false
        blocking: true

        Panel { anchors.fill: parent }
        Heading { x: 32; y: 24; text: "Choose a stage" }
        Button { name: "Button_CloseLeaderboardStages"; anchors { right: parent.right; top: parent.top; margins: 20 } width: 64; icon: "cross-mark"; Listener { call: "UpdateUI_Campaign.ToggleStageSelectionWindow"; argument: false } }
        TabBar { id: boardStages; link: "UpdateUI_Campaign.stageSelectionTabs"; x: 32; y: 110 }
    }
}
