import QtQuick
import Tessaran

// The selected level: who stands against you and beside you, your best and the best of all, its stars, what it gives
// and what it costs.
Panel {
    anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 30; bottomMargin: 150 }
    width: 700

    SceneObject {
        anchors.fill: parent

        States {
            id: infoStates
            linkedTo: "UpdateUI_Campaign.levelInfoStates"
            stateList: [
                State { sName: "loading"; goState: [waiting] },
                State { sName: "showing"; goState: [levelShown] }
            ]
        }
        Spinner { id: waiting; name: "Level_Loading"; anchors.centerIn: parent }
        SceneObject {
            id: levelShown

            name: "Level_Showing"
            linkedTo: "CampaignManager.levelUIStateTrigger"
            anchors { fill: parent; margins: 28 }

            States {
                id: levelInfo
                linkedTo: "CampaignManager.levelInfo"
                stateList: State { sName: "info"; bDefault: true; goState: [title, cost, reward, play] }
            }
            States {
                id: levelPortraits
                linkedTo: "CampaignManager.levelSetup"
                stateList: State { sName: "portraits"; bDefault: true; goState: [foes, friends] }
            }
            States {
                id: levelScores
                linkedTo: "CampaignManager.levelScores"
                stateList: State { sName: "scores"; bDefault: true; goState: [scores] }
            }

            Heading { id: title; name: "level_Text"; width: parent.width - 320; fontSize: 40; maxLines: 1; fit: true }
            SceneObject {
                id: foes
                name: "Foes"
                y: 64
                width: parent.width
                height: 170
                Label { text: "Against you"; fontSize: 20; color: Theme.muted }
                Picture { name: "mm_avatar"; y: 30; width: 130; height: 130; radius: 14; fit: "cover" }
                Picture { name: "scheme_avatar"; x: 140; y: 30; width: 130; height: 130; radius: 14; fit: "cover" }
                Row {
                    x: 290
                    y: 55
                    spacing: 10
                    LevelPanelPortrait { name: "villain_avatar_0" }
                    LevelPanelPortrait { name: "villain_avatar_1" }
                    LevelPanelPortrait { name: "villain_avatar_2" }
                }
            }
            SceneObject {
                id: friends
                name: "Friends"
                y: 240
                width: parent.width
                height: 120
                Label { text: "Beside you"; fontSize: 20; color: Theme.muted }
                Row {
                    y: 30
                    spacing: 10
                    LevelPanelPortrait { name: "hero_avatar_0" }
                    LevelPanelPortrait { name: "hero_avatar_1" }
                    LevelPanelPortrait { name: "hero_avatar_2" }
                    SceneObject { name: "allies spacer"; width: 30; height: 80; Rectangle { x: 14; width: 2; height: 80; color: Theme.line } }
                    LevelPanelPortrait { name: "allies_avatar_0" }
                    LevelPanelPortrait { name: "allies_avatar_1" }
                }
            }
            SceneObject {
                id: scores
                name: "Scores"
                y: 366
                width: parent.width
                height: 130

                Label { name: "myBest_vp"; width: 300; fontSize: 24; bold: true }
                Row {
                    x: 320
                    spacing: 12
                    Picture { name: "leader_avatar"; width: 64; height: 64; radius: 32; fit: "cover" }
                    Column {
                        Label { name: "leader_vp"; fontSize: 24; bold: true }
                        Label { name: "leader_name"; fontSize: 20; color: Theme.muted; width: 240; maxLines: 1 }
                    }
                }
                StarRow { name: "StarGroup"; y: 76; size: 46 }
                Row {
                    x: 170
                    y: 86
                    spacing: 24
                    Label { name: "text_vp_value_0"; fontSize: 22; color: Theme.muted }
                    Label { name: "text_vp_value_1"; fontSize: 22; color: Theme.muted }
                    Label { name: "text_vp_value_2"; fontSize: 22; color: Theme.muted }
                    Label { text: "points a star"; fontSize: 20; color: Theme.muted }
                }
            }
            SceneObject {
                id: reward
                name: "RewardGroup"
                y: 506
                width: 300
                height: 110
                Label { text: "Reward"; fontSize: 20; color: Theme.muted }
                Picture { name: "reward_Image"; y: 28; width: 80; height: 80 }
                Label { name: "reward_amount"; x: 92; y: 50; fontSize: 28; bold: true }
            }
            SceneObject {
                id: cost
                name: "Cost"
                x: 300
                y: 506
                width: parent.width - 300
                height: 110
                Label { name: "energy_Text"; fontSize: 22; bold: true }
                EnergyTube { id: panelBar; name: "EnergyBar_campaign"; link: "CampaignManager.campaignEnergyBar"; y: 40; scale: 0.6; transformOrigin: Item.TopLeft }
            }
            SceneObject {
                id: play
                name: "PlayGroup"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 96

                States {
                    stateList: [
                        State { sName: "play"; goState: [playButton] },
                        State { sName: "locked"; goState: [lockedText] },
                        State { sName: "unlimitedEnergy"; goState: [playFree] },
                        State { sName: "needEnergy"; goState: [needEnergy, energyButton] }
                    ]
                }
                Button { id: playButton; name: "Button_Play"; anchors.right: parent.right; width: 330; text: "Play"; icon: "crossed-swords"; primary: true; Listener { target: buttons; method: "PlayLevel" } }
                Button { id: playFree; name: "Button_PlayUnlimited"; anchors.right: parent.right; width: 330; text: "Play"; icon: "crossed-swords"; primary: true; Listener { target: buttons; method: "PlayLevelUnlimited" } }
                Button { id: needEnergy; name: "Button_NeedEnergy"; anchors.right: parent.right; width: 330; text: "Refill and play"; icon: "power-lightning"; primary: true; Listener { target: buttons; method: "GetNeededEnergy" } }
                Button { id: energyButton; name: "Button_LevelEnergy"; width: 280; text: "Energy"; icon: "power-lightning"; Listener { target: buttons; method: "GetEnergy" } }
                Label { id: lockedText; name: "Text_Locked"; anchors.verticalCenter: parent.verticalCenter; width: parent.width; text: "Unlock this hero to play their levels."; color: Theme.muted }
                // Up beside the title, out of the way of the level.
                Button {
                    name: "Button_GetUnlimitedEnergy"
                    x: play.width - width
                    y: -play.y
                    width: 300
                    height: 64
                    active: false
                    Glyph { anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } width: 34; icon: "shop"; color: Theme.gold }
                    Label { name: "Text_Offer"; anchors { fill: parent; leftMargin: 56; rightMargin: 12 } fontSize: 18; bold: true; centered: true; fit: true; maxLines: 2 }
                    Listener { target: buttons; method: "GetUnlimitedEnergy" }
                }
            }
        }
    }
}
