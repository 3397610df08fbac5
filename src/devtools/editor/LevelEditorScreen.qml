import QtQuick
import Tessaran

// The level editor of a debug build: a match's settings and decks, to play at once or to keep.
MenuScreen {
    id: screen

    name: "LevelEditor"
    displayName: "Level editor"
    description: "Compose a match, play it, or keep it for later."

    DebugLevelEditor {
        id: editor

        searchResultsText: found; searchField: search; searchByCharacter: byCharacter
        characterResultsObj: results; addButton: add
        deckStates: deckStates
        tacticDeckParent: tactics.cells; villainDeckParent: villains.cells; heroDeckParent: heroes.cells; starterDeckParent: starters.cells
        searchParent: resultCells
        tacticDeckCount: tacticsCount; villainDeckCount: villainCount; heroDeckCount: heroCount; starterDeckCount: starterCount
        deckCell: Component {
            SceneObject {
                width: 560
                height: 56

                Label { x: 16; width: parent.width - 150; height: parent.height; valign: Text.AlignVCenter; maxLines: 1 }
                Button { name: "Button Add"; x: parent.width - 124; width: 56; height: 52; text: "+" }
                Button { name: "Button Remove"; x: parent.width - 60; width: 56; height: 52; text: "−" }
            }
        }
        levelNameInput: levelName; startingSchemeInput: twists.field; villagerInput: villagers.field; mayorInput: mayors.field; woundInput: wounds.field
        loadedLevelsDropdown: saved; mastermindDropdown: mastermind; schemeDropdown: scheme
        alertText: alertText
    }

    Row {
        anchors.fill: screen.area
        spacing: 40

        Column {
            width: 520
            spacing: 14

            Heading { text: "Level" }
            LevelEditorScreenCaption { text: "Saved levels" }
            Dropdown { id: saved; name: "Dropdown_SavedLevels"; width: parent.width; Listener { event: "onValueChanged"; target: editor; method: "ChangeLoadedLevel" } }
            LevelEditorScreenCaption { text: "Name" }
            InputField { id: levelName; name: "Input_LevelName"; width: parent.width; placeholder: "A name to save it under"; characterLimit: 40; Listener { event: "onValueChanged"; target: editor; method: "ChangeLevelName" } }
            LevelEditorScreenCaption { text: "Mastermind and scheme" }
            Dropdown { id: mastermind; name: "Dropdown_Mastermind"; width: parent.width; Listener { event: "onValueChanged"; target: editor; method: "ChangeMastermind" } }
            Dropdown { id: scheme; name: "Dropdown_Scheme"; width: parent.width; Listener { event: "onValueChanged"; target: editor; method: "ChangeScheme" } }
            Grid {
                width: parent.width
                columns: 2
                spacing: Theme.gap

                LevelEditorScreenNumberField { editorManager: editor; id: twists; caption: "Scheme twists at the start"; fieldName: "Input_StartingSchemeCount"; method: "ChangeStartingSchemeCount" }
                LevelEditorScreenNumberField { editorManager: editor; id: villagers; caption: "Villagers"; fieldName: "Input_Villagers"; method: "ChangeVillagerPile" }
                LevelEditorScreenNumberField { editorManager: editor; id: mayors; caption: "Mayors"; fieldName: "Input_Mayors"; method: "ChangeMayorPile" }
                LevelEditorScreenNumberField { editorManager: editor; id: wounds; caption: "Wounds"; fieldName: "Input_Wounds"; method: "ChangeWoundPile" }
            }
            Row {
                spacing: 12

                Button { name: "Button_PlayLevel"; width: 200; height: 72; text: "Play"; primary: true; Listener { target: editor; method: "PlaySetup"; argument: false } }
                Button { name: "Button_SaveLevel"; width: 150; height: 72; text: "Save"; Listener { target: editor; method: "PlaySetup"; argument: true } }
                Button { name: "Button_CopyLevel"; width: 150; height: 72; text: "Copy"; Listener { target: editor; method: "Copy" } }
            }
        }

        Column {
            width: 560
            spacing: 14

            Heading { text: "Cards" }
            InputField { id: search; name: "Input_CardSearch"; width: parent.width; placeholder: "A card, or a character"; Listener { event: "onValueChanged"; target: editor; method: "Search" } }
            Toggle { id: byCharacter; name: "Toggle_ByCharacter"; text: "Every card of a character"; Listener { target: editor; method: "ToggleCharacterResults" } }
            Label { id: found; name: "Text_SearchResult"; width: parent.width; titled: true; color: Theme.gold; maxLines: 1 }
            Button { id: add; name: "Button_AddCard"; width: parent.width; height: 64; text: "Add to the deck on show"; Listener { target: editor; method: "AddToDeckFromSearch" } }
            SceneObject {
                id: results

                name: "CharacterResults"
                active: false
                width: parent.width
                height: 560

                Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
                ScrollView {
                    anchors { fill: parent; margins: 12 }

                    ColumnGroup { id: resultCells; width: parent.width; spacing: 8 }
                }
            }
        }

        Column {
            id: decks

            width: screen.area.width - 520 - 560 - 80
            spacing: 14

            Heading { text: "Decks" }
            Row {
                spacing: 10

                LevelEditorScreenDeckTab { deckRow: decks; editorManager: editor; name: "Tab_Tactics"; deck: "tactics"; text: "Tactics " + tacticsCount.text }
                LevelEditorScreenDeckTab { deckRow: decks; editorManager: editor; name: "Tab_VillainDeck"; deck: "villain deck"; text: "Villains " + villainCount.text }
                LevelEditorScreenDeckTab { deckRow: decks; editorManager: editor; name: "Tab_HeroDeck"; deck: "hero deck"; text: "Heroes " + heroCount.text }
                LevelEditorScreenDeckTab { deckRow: decks; editorManager: editor; name: "Tab_StarterDeck"; deck: "starter deck"; text: "Starter " + starterCount.text }
            }
            Row {
                visible: false
                Label { id: tacticsCount; name: "Text_TacticsCount" }
                Label { id: villainCount; name: "Text_VillainDeckCount" }
                Label { id: heroCount; name: "Text_HeroDeckCount" }
                Label { id: starterCount; name: "Text_StarterDeckCount" }
            }
            SceneObject {
                width: parent.width
                height: 720

                States { id: deckStates; fromChildren: true; initial: "tactics" }

                LevelEditorScreenDeckList { id: tactics; name: "tactics" }
                LevelEditorScreenDeckList { id: villains; name: "villain deck" }
                LevelEditorScreenDeckList { id: heroes; name: "hero deck" }
                LevelEditorScreenDeckList { id: starters; name: "starter deck" }
            }
        }
    }

    Panel {
        name: "LevelEditorAlert"
        active: false
        anchors.centerIn: parent
        width: 760
        height: 280

        Label { id: alertText; name: "Text_LevelEditorAlert"; x: 40; y: 40; width: parent.width - 80; centered: true }
        Button { name: "Button_OKAlert"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } width: 200; text: "OK"; primary: true; Listener { target: editor; method: "OKAlert" } }
    }
}
