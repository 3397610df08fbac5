import QtQuick
import Tessaran

MenuScreen {
    id: screen

    name: "Profile"
    displayName: "Profile"

    UpdateUI_Profile {
        currentLevelText: level
        nextLevelText: nextLevel
        xpProgressText: xp
        campaignLeaderboardText: campaign.detail
        raidLeaderboardText: raid.detail
        winsStatText: wins.figure
        lossesStatText: losses.figure
        totalVPStatText: totalPoints.figure
        highestVPStatText: bestPoints.figure
        largestAttackComboStatText: attackCombo.figure
        largestRecruitComboStatText: recruitCombo.figure
        villagersSavedStatText: villagers.figure
        canPrestigeStates: outlook
    }
    ButtonManager_Profile {
        energyButton: energy
        settingsButton: settings
        collectionButton: collection
        prestigeUpButton: prestige
        xpLeaderBoardButton: league
        campaignLeaderBoardButton: campaign
        raidLeaderBoardButton: raid
    }

    Row {
        id: columns

        readonly property real third: (width - 2 * spacing) / 3

        anchors { left: screen.area.left; right: screen.area.right; top: screen.area.top }
        height: 910
        spacing: 28

        Panel {
            width: columns.third
            height: columns.height

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 32
                width: 260
                height: width
                linkedTo: "UpdateUI.avatar"

                Picture { anchors.fill: parent; linkedTo: "UpdateUI.avatarFrames" }
            }
            Label { x: 30; y: 304; width: parent.width - 60; height: 60; bold: true; fontSize: 44; centered: true; fit: true; maxLines: 1; linkedTo: "UpdateUI.nameTMP" }
            Label { y: 366; width: parent.width; centered: true; color: Theme.muted; fontSize: 22; linkedTo: "UpdateUI.prestigeText" }
            Row {
                x: bar.x
                anchors { bottom: bar.top; bottomMargin: 10 }
                spacing: 14

                Heading { text: "Level"; fontSize: 40 }
                Heading { id: level; fontSize: 40 }
            }
            Label { id: nextLevel; anchors { right: bar.right; bottom: bar.top; bottomMargin: 14 } color: Theme.muted }
            // The experience towards the next level: the bar, and the figure beneath it. The bar's own label stays
            // among the experience labels that every profile fills, but is not shown, so the figure shows once.
            ProgressBar {
                id: bar

                x: 40; y: 484
                width: parent.width - 80
                height: 34
                color: Theme.ranged
                linkedTo: "UpdateUI.xpBar"

                Label { name: "Text_Experience"; active: false; anchors.centerIn: parent; fontSize: Theme.small; bold: true; outlined: true; maxLines: 1; linkedTo: "UpdateUI.xpText" }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 12 }
                spacing: 8

                Label { id: xp; bold: true }
                Label { text: "XP"; color: Theme.muted }
            }
            Rectangle {
                anchors { left: bar.left; right: bar.right; top: bar.bottom; topMargin: 66 }
                height: 64
                radius: 12
                color: Theme.well

                Glyph { x: 18; anchors.verticalCenter: parent.verticalCenter; width: 36; icon: "treasure-map" }
                Label { name: "Text_LevelsCompleted"; x: 70; width: parent.width - x - 18; height: parent.height; valign: Text.AlignVCenter; maxLines: 1; fit: true; linkedTo: "UpdateUI.campaignProgress" }
            }
            SceneObject {
                anchors { left: bar.left; right: bar.right; bottom: parent.bottom; bottomMargin: 36 }
                height: 200

                States { id: outlook; fromChildren: true; initial: "showNextFrame" }
                Page {
                    name: "showNextFrame"

                    Rectangle { anchors.fill: parent; radius: 12; color: Theme.well }
                    Picture { id: nextFrame; x: 20; y: 20; width: 160; height: width; linkedTo: "UpdateUI_Prestige.nextLevelFrames" }
                    Label { id: nextFrameText; anchors { fill: parent; margins: 20; leftMargin: 200 } valign: Text.AlignVCenter; fontSize: 24; text: "Earn a finer frame every five levels." }
                }
                Page {
                    name: "showPrestigeButton"

                    Label { width: parent.width; height: 100; centered: true; fontSize: 24; text: "You have reached the top. Begin again with a new set of frames." }
                    Button { id: prestige; name: "Button_Prestige"; y: 112; width: parent.width; height: 88; text: "Prestige"; icon: "upgrade"; primary: true }
                }
            }
        }

        Panel {
            width: columns.third
            height: columns.height

            Heading { x: 32; y: 24; text: "Career" }
            Column {
                anchors { fill: parent; margins: 28; topMargin: 92 }
                spacing: 14

                CareerRow { id: wins; icon: "trophy"; caption: "Wins" }
                CareerRow { id: losses; icon: "crowned-skull"; caption: "Losses" }
                CareerRow { id: totalPoints; icon: "laurels"; caption: "Total victory points" }
                CareerRow { id: bestPoints; icon: "round-star"; caption: "Most points in a match" }
                CareerRow { id: attackCombo; icon: "crossed-swords"; caption: "Largest attack combo" }
                CareerRow { id: recruitCombo; icon: "two-coins"; caption: "Largest recruit combo" }
                CareerRow { id: villagers; icon: "farmer"; caption: "Villagers saved" }
            }
        }

        Panel {
            width: columns.third
            height: columns.height

            Heading { x: 32; y: 24; text: "Leaderboards" }
            Column {
                anchors { fill: parent; margins: 28; topMargin: 92 }
                spacing: 22

                RankingButton { id: league; name: "Button_League"; symbol: "podium-winner"; title: "League"; detail.text: "By experience" }
                RankingButton { id: campaign; name: "Button_CampaignRanks"; symbol: "treasure-map"; title: "Campaign" }
                RankingButton { id: raid; name: "Button_RaidRanks"; symbol: "dragon-head"; title: "Raid" }
            }
            Heading { x: 32; anchors { bottom: shortcuts.top; bottomMargin: 22 } text: "Shortcuts" }
            Row {
                id: shortcuts

                readonly property real tile: (width - 2 * spacing) / 3

                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28; bottomMargin: 36 }
                spacing: 14

                TileButton { id: collection; width: shortcuts.tile; text: "Collection"; icon: "card-random" }
                TileButton { id: energy; width: shortcuts.tile; text: "Energy"; icon: "power-lightning" }
                TileButton { id: settings; width: shortcuts.tile; text: "Settings"; icon: "cog" }
            }
        }
    }
}
