import QtQuick
import Tessaran

// The cheats of a running match, in a debug build: the panel that letting go of both mouse buttons shows, and the card
// menu that a right-click on a card of the HQ or the city, or on a deck, opens. The game server decides each cheat.
ScreenLayer {
    name: "MatchCheats"
    order: 80

    DebugOptions { id: options; debugMenu: panel }
    PromptTest { testJson_neg_2: '{"fullMessage":"","ambush":true,"ambushEnd":false,"cardName":"Mottle Skulkers"}' }
    DebugMessageWindow {}
    TestCardSelection {}
    DebugPrompts { parent: rows }
    TacticDropdowns {
        parent: tactics
        dropdown: Component { SceneObject { width: 600; height: 64; Dropdown { name: "Dropdown_Tactic"; width: 600 } } }
    }

    Panel {
        id: panel

        name: "DebugOptions"
        anchors.centerIn: parent
        width: 1330
        height: tactics.y + tactics.height + 36

        Heading { x: 30; y: 24; text: "Cheats" }
        Label { x: 30; y: 74; text: "Both mouse buttons hide this panel. The server decides what each cheat does."; fontSize: Theme.small; color: Theme.muted }
        Button { name: "Button_CloseCheats"; x: panel.width - width - 20; y: 20; height: 60; icon: "cross-mark"; Listener { target: panel; method: "SetActive"; argument: false } }
        GridGroup {
            id: cheatButtons
            x: 30; y: 120; width: 940
            spacing: 14

            MatchCheatsCheatButton { cheats: options; name: "Button_ForceWin"; text: "Win"; cheat: "ForceWinGame" }
            MatchCheatsCheatButton { cheats: options; name: "Button_ForceLose"; text: "Lose"; cheat: "ForceLoseGame" }
            MatchCheatsCheatButton { cheats: options; name: "Button_ForceTie"; text: "Tie"; cheat: "ForceTieGame" }
            MatchCheatsCheatButton { cheats: options; name: "Button_ForceSchemeTwist"; text: "Scheme twist"; cheat: "ForceSchemeTwist" }
            MatchCheatsCheatButton { cheats: options; name: "Button_ForceBystander"; text: "Villager"; cheat: "ForceBystander" }
            MatchCheatsCheatButton { cheats: options; name: "Button_ForceMasterStrike"; text: "Master strike"; cheat: "ForceMasterStrike" }
            MatchCheatsCheatButton { cheats: options; name: "Button_ForceAttack"; text: "Attack points"; cheat: "ForceAttackPoints" }
            MatchCheatsCheatButton { cheats: options; name: "Button_ForceRecruit"; text: "Recruit points"; cheat: "ForceRecruitPoints" }
            MatchCheatsCheatButton { cheats: options; name: "Button_ForceVictory"; text: "Victory points"; cheat: "ForceVictoryPoints" }
            MatchCheatsCheatButton { cheats: options; name: "Button_ForceDrawVillain"; text: "Draw a villain"; cheat: "ForceDrawVillain" }
            MatchCheatsCheatButton { cheats: options; name: "Button_ForceAmbush"; text: "Ambush"; cheat: "ForceAmbush" }
            MatchCheatsCheatButton { cheats: options; name: "Button_Derp"; text: "Out of step"; cheat: "Derp" }
            Button { name: "Button_ForceLogout"; width: 300; height: 64; fontSize: 22; text: "Sign in again"; Listener { call: "GameState.ForceLogoutTest" } }
        }

        // The tactic that the next attack on the mastermind defeats, under the buttons.
        Label { x: 30; y: tactics.y; height: 64; valign: Text.AlignVCenter; text: "Next tactic defeated"; color: Theme.muted }
        SceneObject { id: tactics; name: "TacticLists"; x: 330; y: cheatButtons.y + cheatButtons.height + 24; width: 600; height: 64 }

        // The prompt timeline: each prompt's number, how long it was open, and who ended it.
        Label { x: 1000; y: 120; text: "Prompts"; titled: true; color: Theme.gold }
        Label { x: 1000; y: 160; width: 300; text: "Ended by S: the server, C: the client"; maxLines: 1; fit: true; fontSize: Theme.small; color: Theme.muted }
        Rectangle { id: timeline; x: 1000; y: 200; width: 300; height: tactics.y + tactics.height - y; radius: Theme.radius; color: Theme.well }
        // Newest last, kept in view; the older ones are a scroll away.
        ScrollView {
            id: timelineView
            anchors { fill: timeline; margins: 8; leftMargin: 12 }

            ColumnGroup { id: rows; name: "PromptTimeline"; width: parent.width; spacing: 4; onHeightChanged: timelineView.ScrollToEnd() }
        }
    }

    Panel {
        id: menu

        name: "DebugMenu"
        // Over the card reader, which is what a right-click would otherwise show.
        anchors { right: parent.right; top: parent.top; margins: 40 }
        width: 420
        height: content.height + 110

        DebugMenu { id: cardMenu; states: sources; searchResultsText: chosen; searchField: search; deckList: deckList }

        Label { id: chosen; name: "Text_CheatCard"; x: 20; y: 24; width: menu.width - 100; maxLines: 1; titled: true; color: Theme.gold }
        Button { name: "Button_CloseCardMenu"; x: menu.width - width - 14; y: 14; width: 56; height: 56; icon: "cross-mark"; Listener { target: cardMenu; method: "CloseMenu" } }

        Column {
            id: content

            x: 20; y: 90
            spacing: 10

            InputField {
                id: search
                name: "Input_CheatSearch"
                width: menu.width - 40
                placeholder: "Search the deck"
                Listener { event: "onValueChanged"; target: cardMenu; method: "Search" }
            }
            ColumnGroup {
                width: menu.width - 40
                spacing: 10

                States { id: sources; fromChildren: true }

                SceneObject {
                    name: "hq"
                    width: menu.width - 40; height: hqButtons.height
                    Column {
                        id: hqButtons
                        spacing: 10
                        MatchCheatsMenuButton { cheatMenu: menu; name: "Button_HqToHand"; text: "Into my hand"; Listener { target: cardMenu; method: "SendTo"; argument: "hand" } }
                        MatchCheatsMenuButton { cheatMenu: menu; name: "Button_HqToDiscard"; text: "Into my discard pile"; Listener { target: cardMenu; method: "SendTo"; argument: "discard" } }
                        MatchCheatsMenuButton { cheatMenu: menu; name: "Button_HqKnockOut"; text: "Knock it out"; Listener { target: cardMenu; method: "SendTo"; argument: "ko" } }
                    }
                }
                SceneObject {
                    name: "city"
                    width: menu.width - 40; height: cityButtons.height
                    Column {
                        id: cityButtons
                        spacing: 10
                        MatchCheatsMenuButton { cheatMenu: menu; name: "Button_CityDefeat"; text: "Defeat it"; Listener { target: cardMenu; method: "SendTo"; argument: "hand" } }
                        MatchCheatsMenuButton { cheatMenu: menu; name: "Button_DestroyCity"; text: "Destroy a city space"; Listener { target: cardMenu; method: "DestroyCity" } }
                    }
                }
                SceneObject {
                    name: "villain deck"
                    width: menu.width - 40; height: villainButtons.height
                    Column {
                        id: villainButtons
                        spacing: 10
                        MatchCheatsMenuButton { cheatMenu: menu; name: "Button_VillainList"; text: "Every card of the deck"; Listener { target: deckList; method: "ToggleSelectionWindow" } }
                        MatchCheatsMenuButton { cheatMenu: menu; name: "Button_DrawVillain"; text: "Draw it now"; Listener { target: cardMenu; method: "DrawCard" } }
                    }
                }
                SceneObject {
                    name: "hero deck"
                    width: menu.width - 40; height: heroButtons.height
                    Column {
                        id: heroButtons
                        spacing: 10
                        MatchCheatsMenuButton { cheatMenu: menu; name: "Button_HeroList"; text: "Every card of the deck"; Listener { target: deckList; method: "ToggleSelectionWindow" } }
                        MatchCheatsMenuButton { cheatMenu: menu; name: "Button_DrawHero"; text: "Into my hand"; Listener { target: cardMenu; method: "DrawCard" } }
                        Label { text: "Or the first hero of a class or a guild:"; fontSize: Theme.small; color: Theme.muted }
                        Grid {
                            columns: 2
                            spacing: 8
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "strength" }
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "intelligence" }
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "skill" }
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "magic" }
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "ranged" }
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "thaumwrights"; method: "GetCardByGroup" }
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "bellacksgate"; method: "GetCardByGroup" }
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "gearlings"; method: "GetCardByGroup" }
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "thewayfarers"; method: "GetCardByGroup" }
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "thecinderkin"; method: "GetCardByGroup" }
                            MatchCheatsTraitButton { cardCheats: cardMenu; text: "thelanterns"; method: "GetCardByGroup" }
                        }
                        Label { text: "Or the chosen card into the hand of seat:"; fontSize: Theme.small; color: Theme.muted }
                        Row {
                            spacing: 8
                            MatchCheatsSeatButton { cardCheats: cardMenu; seatIndex: 0 }
                            MatchCheatsSeatButton { cardCheats: cardMenu; seatIndex: 1 }
                            MatchCheatsSeatButton { cardCheats: cardMenu; seatIndex: 2 }
                            MatchCheatsSeatButton { cardCheats: cardMenu; seatIndex: 3 }
                            MatchCheatsSeatButton { cardCheats: cardMenu; seatIndex: 4 }
                        }
                    }
                }
            }
        }
    }

    // The cards of the deck that the card menu draws from, to pick one.
    Panel {
        id: deckWindow

        name: "DeckList"
        anchors { right: menu.left; top: menu.top; rightMargin: 12 }
        width: 420
        height: 700

        DebugDropdown {
            id: deckList
            selectionWindow: deckWindow
            optionParent: deckOptions
            option: Component {
                Button {
                    width: 372
                    height: 48

                    DebugDropdownButton { id: pick; text: caption }
                    Label { id: caption; anchors { fill: parent; leftMargin: 16; rightMargin: 16 } valign: Text.AlignVCenter; fontSize: 20; maxLines: 1 }
                    Listener { target: pick; method: "Select" }
                }
            }
        }

        Rectangle { anchors { fill: parent; margins: 14 } radius: Theme.radius; color: Theme.well }
        ScrollView {
            anchors { fill: parent; margins: 20 }

            ColumnGroup { id: deckOptions; width: parent.width; spacing: 6 }
        }
    }
}
