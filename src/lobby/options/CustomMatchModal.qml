import QtQuick
import Tessaran

// The co-op queue for a player who knows what they want to play.
Modal {
    name: "CustomMatch"
    title: "Custom match"
    width: 1440
    height: 930
    closeCall: "Menu.CloseModals"

    CustomMatchSettings {
        id: settings

        mastermindCard: face
        schemeImage: scheme.card
        mastermindList: mastermind.spawner; schemeList: scheme.spawner

        Listener { source: mastermind.paging; event: "onPageChange"; target: settings; method: "SetMasterMind" }
        Listener { source: mastermind.paging; event: "onStartPage"; target: settings; method: "SetMasterMind" }
        Listener { source: scheme.paging; event: "onPageChange"; target: settings; method: "SetScheme" }
        Listener { source: scheme.paging; event: "onStartPage"; target: settings; method: "SetScheme" }
    }

    CustomMatchModalChoice {
        id: mastermind

        name: "CustomMastermind"
        title: "Mastermind"
        listObject: "ActiveMasterminds"
        nameField: "name"

        CardTexture { id: face; rend: mastermind.card; forceDontChangeName: true }
        Listener { source: mastermind.random; target: settings; method: "ToggleRandomMastermind" }
    }
    CustomMatchModalChoice {
        id: scheme

        name: "CustomScheme"
        x: 440
        title: "Scheme"
        listObject: "ActiveSchemes"
        nameField: "cardName"

        Listener { source: scheme.random; target: settings; method: "ToggleRandomScheme" }
    }
    Column {
        anchors.right: parent.right
        width: 440
        spacing: Theme.gap

        Heading { width: parent.width; text: "Table"; centered: true }
        Dropdown {
            name: "Dropdown_Players"
            width: parent.width
            options: ["2 players", "3 players", "4 players", "5 players"]
            interactable: !anySize.checked

            Listener { event: "onValueChanged"; target: settings; method: "SetPlayer" }
        }
        Toggle { id: anySize; name: "Toggle_RandomPlayers"; text: "Any number of players"; Listener { target: settings; method: "ToggleRandomPlayers" } }
        Label { width: parent.width; text: "You are seated with players whose choices agree with yours."; color: Theme.muted }
    }
    Button {
        name: "Button_FindCustomMatch"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 440
        height: 86
        text: "Find a match"
        fontSize: 36
        primary: true

        Listener { target: settings; method: "StartCustomMatch" }
        Listener { call: "Menu.CloseModals" }
        Listener { call: "ButtonManager_Play.OpenMenuState"; argument: "MatchFinding" }
    }
}
