import QtQuick
import Tessaran

// The progress cheats of a debug build. The servers change the account, and the new profile shows in the menus.
Modal {
    id: modal

    name: "Cheats"
    title: "Cheats"
    width: 900
    height: 760

    CheatManager {}
    CampaignCheats {
        highestLevel: campaignLevel
        raidStartTimeInput: raidStart; raidEndTimeInput: raidEnd; raidGoalAmountInput: raidGoal; raidIDInput: raidId
    }
    ButtonManager_Cheats {
        changeLevelButton: level.button; levelInput: level.field
        changePrestigeButton: prestige.button; prestigeInput: prestige.field
    }

    Column {
        x: 60; y: 30
        spacing: 24

        Label { width: modal.width - 120; text: "The server changes the account, and sends it back."; color: Theme.muted; fontSize: Theme.small }
        CheatsModalLine { id: level; label: "Level"; fieldName: "Input_CheatLevel"; buttonName: "Button_CheatLevel" }
        CheatsModalLine { id: prestige; label: "Prestige"; fieldName: "Input_CheatPrestige"; buttonName: "Button_CheatPrestige" }
        Row {
            spacing: 20

            Label { width: 200; height: 64; valign: Text.AlignVCenter; text: "Currency" }
            Button { name: "Button_CheatGold"; width: 260; height: 64; text: "1000 gold"; fontSize: 24; Listener { call: "CheatManager._DebugGetMoney"; argument: "gold" } }
            Button { name: "Button_CheatSilver"; width: 260; height: 64; text: "1000 silver"; fontSize: 24; Listener { call: "CheatManager._DebugGetMoney"; argument: "silver" } }
        }
        Row {
            spacing: 20

            Label { width: 200; height: 64; valign: Text.AlignVCenter; text: "Campaign" }
            InputField { id: campaignLevel; name: "Input_CampaignLevel"; width: 260; placeholder: "stage-world-level"; characterLimit: 12 }
            Button { name: "Button_SetCampaignLevel"; width: 125; height: 64; text: "Set"; fontSize: 24; Listener { call: "CampaignCheats._SetCampaingLevelChoice" } }
            Button { name: "Button_RestartCampaign"; width: 115; height: 64; text: "Restart"; fontSize: 20; Listener { call: "CampaignCheats._RestartCampaingChoice" } }
        }
        Label { width: modal.width - 120; text: "A raid: its start and end in seconds from now, the damage left to beat it, and its number."; color: Theme.muted; fontSize: Theme.small }
        Row {
            spacing: 12

            InputField { id: raidStart; name: "Input_RaidStart"; width: 150; numeric: true; placeholder: "start" }
            InputField { id: raidEnd; name: "Input_RaidEnd"; width: 150; numeric: true; placeholder: "end" }
            InputField { id: raidGoal; name: "Input_RaidGoal"; width: 150; numeric: true; placeholder: "goal" }
            InputField { id: raidId; name: "Input_RaidId"; width: 150; numeric: true; placeholder: "number" }
            Button { name: "Button_StartDebugRaid"; width: 112; height: 64; text: "Start"; fontSize: 22; Listener { call: "CampaignCheats.StartDebugRaid" } }
        }
    }
}
