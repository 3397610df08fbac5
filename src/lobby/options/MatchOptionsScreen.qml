import QtQuick
import Tessaran

// The set-up of a solo match or of one with friends: the foe on the left, the decks on the right.
MenuScreen {
    id: screen

    name: "MatchOptions"
    displayName: "MatchOptions"
    description: "Choose your foe and the decks. Whatever you leave open is drawn at random."
    backdrop: "Hall"

    PrivateMatchSettings {
        id: settings

        mastermindCard: mastermind.card; mmLock: mastermind.lock; mastermindPaging: mastermind.paging
        randomMMStates: mastermind.random.track; randomeMMSliderStates: mastermind.random.slider
        schemeCard: scheme.card; schemeLock: scheme.lock; schemePaging: scheme.paging
        randomSchemeStates: scheme.random.track; randomeSchemeSliderStates: scheme.random.slider
        players: ["", "", "", "", ""]
        playerAvatars: ["", "", "", "", ""]
        unlockButton: unlock

        Listener { event: "onPicked"; call: "ChooseHeroesVillains._SetPrivateMatchSettings"; argument: screen }
        Listener { source: mastermind.paging; event: "onPageChange"; target: settings; method: "SetMasterMind" }
        Listener { source: scheme.paging; event: "onPageChange"; target: settings; method: "SetScheme" }
    }
    ButtonManager_MatchOptions {
        randomMastermindToggle: mastermind.random; leftMMButton: mastermind.previous; rightMMButton: mastermind.next
        randomSchemeToggle: scheme.random; leftSchemeButton: scheme.previous; rightSchemeButton: scheme.next
        soloRulesButton: explain; soloRulesToggle: advanced
        specialVillagersToggle: picker.specialVillagers; unlockSpecialVillagersButton: picker.unlockVillagers
        setupTabSelection: picker.tabs
        startGameButton: start
    }
    UpdateUI_MatchOptions {
        advancedSoloCheck: advanced.check
        specialVillagersCheck: picker.specialVillagers.check
        threeDOwnedStates: picker.villagerOffer
    }

    Item {
        anchors.centerIn: screen.area
        width: 1840
        height: 910

        Panel {
            id: foe

            width: 900
            height: 804

            CardChooser { id: mastermind; name: "Mastermind"; x: 20; y: 22; title: "Mastermind"; listObject: "ActiveMasterminds"; nameField: "name" }
            CardChooser {
                id: scheme

                name: "Scheme"
                x: 460
                y: 22
                title: "Scheme"
                listObject: "ActiveSchemes"
                nameField: "cardName"
                spawner.linkedTo: "BackButton.schemeCellSpawner"
            }
        }
        DeckPicker { id: picker; anchors { left: foe.right; leftMargin: Theme.gap; right: parent.right } height: foe.height }

        RowGroup {
            anchors { left: parent.left; leftMargin: 10; verticalCenter: start.verticalCenter }
            height: 60
            active: settings.solo

            OptionButton { id: advanced; name: "Toggle_AdvancedSolo"; text: "Advanced solo rules" }
            Button { id: explain; name: "Button_SoloRules"; height: 60; icon: "help" }
        }
        Button { id: unlock; name: "Button_Unlock"; anchors { right: start.left; rightMargin: Theme.gap; verticalCenter: start.verticalCenter } width: 440; icon: "padlock"; active: false }
        Button {
            id: start

            name: "Button_StartMatch"
            anchors { right: parent.right; bottom: parent.bottom }
            width: 460
            height: 86
            text: settings.solo ? "Start" : "Open the lobby"
            fontSize: 36
            primary: true
        }
    }
}
