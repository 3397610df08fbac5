import QtQuick
import Tessaran

// The raid: a mastermind that every player fights at once, its health, the time left, and who has hurt it most.
MenuScreen {
    id: screen

    name: "Raids"
    displayName: "Raids"
    description: "Every player's matches wear down the same foe. Hurt it most to win the best chests."
    backdrop: ""

    RaidManager {}
    ButtonManager_Raids { id: buttons }
    UpdateUI_Raids {
        healthBarImage: health
        healthBarText: healthText
        mmBigImage: land
        mmImage: foe
        schemeImage: scheme
        timeText: [time]
        energyCostText: cost
        raidEnergyBar: raidBar.bar
        claimRewardChest: claimChest
        claimRewardSilver: claimSilver
        leaderboardRow: Component { RaidRow {} }
        leaderboardParent: rows
        userLeaderboardPlacement: ownRow
        raidMenuStates: outcome
        playButtonEnergyStates: playLooks
    }

    Picture { id: land; name: "Image_RaidLand"; anchors.fill: parent; fit: "cover"; opacity: 0.55 }
    Rectangle { anchors.fill: parent; color: "#80070812" }

    Panel {
        id: fight
        anchors { left: screen.area.left; top: screen.area.top; bottom: screen.area.bottom }
        width: 1080

        Picture { id: foe; name: "Image_RaidMastermind"; x: 40; y: 40; width: 300; height: 300; radius: 150; fit: "cover" }
        Picture { id: scheme; name: "Image_RaidScheme"; x: 360; y: 100; width: 180; height: 180; radius: Theme.radius; fit: "cover" }
        Column {
            x: 580
            y: 60
            spacing: 12
            // Once a raid is over, its time counts to the next one.
            Label { text: live.active ? "Ends in" : "Next raid in"; color: Theme.muted }
            Label { id: time; name: "Text_RaidTime"; titled: true; fontSize: 44 }
            Button { name: "Button_RaidRules"; width: 420; text: "The raid's own rules"; icon: "scroll-unfurled"; Listener { target: buttons; method: "ShowAdditionalRulesModal" } }
            Button { name: "Button_RaidRewards"; width: 420; text: "What each place wins"; icon: "podium-winner"; Listener { target: buttons; method: "ViewRaidRewardRules" } }
            Button { name: "Button_RaidChests"; width: 420; text: "What the chests hold"; icon: "open-treasure-chest"; Listener { target: buttons; method: "ViewChestContents" } }
        }
        Label { x: 40; y: 380; text: "Health"; color: Theme.muted }
        Rectangle { x: 40; y: 420; width: parent.width - 80; height: 44; radius: 22; color: Theme.well; border { width: 2; color: Theme.line } }
        Picture { id: health; name: "Image_RaidHealth"; x: 44; y: 424; width: parent.width - 88; height: 36; radius: 18; solid: true; color: Theme.attack }
        Label { id: healthText; name: "Text_RaidHealth"; x: 40; y: 424; width: parent.width - 80; height: 36; centered: true; bold: true; outlined: true }

        SceneObject {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 40 }
            height: 260

            States {
                id: outcome
                stateList: [
                    State { sName: "live"; goState: [live] },
                    State { sName: "victory"; goState: [won] },
                    State { sName: "evil wins"; goState: [lost] }
                ]
            }
            // Only the raid's own state shows: until its status comes, none does.
            SceneObject {
                id: live
                name: "Raid_Live"
                anchors.fill: parent
                active: false

                Label { id: cost; name: "Text_RaidCost"; y: 0; fontSize: 24; bold: true }
                EnergyTube { id: raidBar; name: "EnergyBar_raid"; y: 44 }
                Button { name: "Button_RaidEnergy"; anchors.fill: raidBar; bare: true; Listener { target: buttons; method: "ShowEnergyModal" } }
                SceneObject {
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: 420
                    height: 88

                    States {
                        id: playLooks
                        stateList: [
                            State { sName: "Play"; goState: [play] },
                            State { sName: "NeedEnergy"; goState: [needEnergy] }
                        ]
                    }
                    Button { id: play; name: "Button_PlayRaid"; anchors.fill: parent; text: "Fight"; icon: "crossed-swords"; primary: true; Listener { target: buttons; method: "StartRaid" } }
                    Button { id: needEnergy; name: "Button_RaidNeedEnergy"; anchors.fill: parent; text: "Refill and fight"; icon: "power-lightning"; primary: true; active: false; Listener { target: buttons; method: "GetNeededEnergy" } }
                }
            }
            RaidsScreenBanner { id: won; name: "Raid_Victory"; text: "The heroes have won the raid."; glyph: "laurel-crown"; active: false }
            RaidsScreenBanner { id: lost; name: "Raid_EvilWins"; text: "The foe has outlasted the city this time."; glyph: "broken-skull"; active: false }
        }
        Row {
            anchors { left: parent.left; bottom: parent.bottom; margins: 40 }
            spacing: Theme.gap
            Button { id: claimChest; name: "Button_ClaimChest"; width: 420; text: "Choose your chest"; icon: "open-treasure-chest"; primary: true; active: false; Listener { call: "UpdateUI_Raids.InitializeReward" } }
            Button { id: claimSilver; name: "Button_ClaimSilver"; width: 420; text: "Take your silver"; icon: "two-coins"; primary: true; active: false; Listener { call: "UpdateUI_Raids.InitializeReward" } }
        }
    }
    Panel {
        anchors { left: fight.right; leftMargin: 28; right: screen.area.right; top: screen.area.top; bottom: screen.area.bottom }

        Heading { x: 32; y: 24; text: "Leaderboard" }
        ScrollView {
            anchors { fill: parent; margins: 28; topMargin: 88; bottomMargin: 130 }
            emptyText: "Nobody has fought yet. Be the first."
            ColumnGroup { id: rows; width: parent.width; spacing: 8 }
        }
        RaidRow { id: ownRow; name: "Row_Own"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28 } own: true }
    }
}
