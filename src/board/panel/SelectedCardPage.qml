import QtQuick
import Tessaran

// The side panel's main page: the selected card, its buttons and its notes.
Page {
    id: page

    name: "selectedCard"

    // The card gives up to two fifths of its height so that its notes show whole above the checklist. Where that is
    // not enough, the checklist makes way for them while the card is read, and the card gives up half; beyond that
    // they scroll.
    readonly property real besideCard: selectedCardRect.y + 20 + actions.height + notes.height
    readonly property bool listMakesWay: selected.active && checklist.y - 12 - besideCard < selectedCardRect.height * 0.6
    readonly property real notesBottom: checklist.active && !listMakesWay ? checklist.y - 12 : height

    States {
        linkedTo: "MobileUIManager.selectedCardStates"
        stateList: [State { sName: "Selected"; goState: [selected] }, State { sName: "NotSelected"; goState: [hints] }]
    }

    Item {
        id: selectedCardRect
        anchors.horizontalCenter: parent.horizontalCenter
        y: 52
        width: Math.min(page.width - 70, page.height * 0.39)
        height: width * 1.416
    }

    SceneObject {
        id: hints
        anchors.fill: parent

        CardWell {
            x: selectedCardRect.x
            y: selectedCardRect.y
            width: selectedCardRect.width
            height: selectedCardRect.height
            icon: "card-pick"

            Label { anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 36 } text: "Select a card to read it here."; color: Theme.muted; centered: true; fontSize: 24 }
            Picture { anchors.fill: parent; CardTexture { linkedTo: "MobileUIManager.defaultCardTexture"; forceDontChangeName: true } }
        }
        ColumnGroup {
            x: 24
            y: selectedCardRect.y + selectedCardRect.height + 24
            width: parent.width - 2 * x
            spacing: 10

            PanelNote { title: "Double-click to act"; text: "Play a card, attack a villain or recruit a hero." }
            PanelNote { title: "Follow the glow"; text: "Red: you have the <sprite=10> to defeat it.\nGold: you have the <sprite=9> to recruit it." }
        }
    }

    SceneObject {
        id: selected
        anchors.fill: parent

        Heading { id: title; anchors.horizontalCenter: parent.horizontalCenter; y: 12; text: "Selected Card"; color: Theme.muted; fontSize: 22 }
        Picture {
            id: card

            anchors.horizontalCenter: parent.horizontalCenter
            y: selectedCardRect.y
            width: selectedCardRect.width * Math.max(page.listMakesWay ? 0.5 : 0.6, Math.min(1, (page.notesBottom - page.besideCard) / selectedCardRect.height))
            height: width * 1.416
            onSpriteChanged: scroller.SetOffset(0)

            CardShadow { radius: 24 }
            CardTexture { linkedTo: "MobileUIManager.selectedCard"; forceDontChangeName: true }
            Picture { active: notes.showsVillainDeck; anchors.fill: parent; source: "CardBacks/Villain" }
            // Covers the printed attack.
            SceneObject {
                linkedTo: "MobileUIManager.vorrak"
                active: false
                x: card.width * 0.876 - width / 2
                y: card.height * 0.911 - height / 2
                width: card.width * 0.26
                height: width

                Label { z: 1; anchors.fill: parent; color: "white"; bold: true; centered: true; outlined: true; fontSize: parent.width * 0.52 }
                Picture { anchors.fill: parent }
            }
        }
        RowGroup {
            id: actions
            readonly property int count: action.active + teleport.active + focusButton.active
            readonly property int shares: Math.max(count, 1)

            x: 24
            y: card.y + card.height + 20
            width: parent.width - 2 * x + (count < 2 ? 12 : 0)
            height: count > 0 ? 90 : 0
            spacing: 12

            SelectedCardPageActionButton {
                actionRow: actions
                id: action
                name: "actionButton"
                active: false
                primary: true

                Heading { name: "actionButtonText"; anchors.fill: parent; color: Theme.ink; centered: true; fontSize: 34 }
                Listener { call: "MobileUIManager.ActionButtonPressed" }
            }
            SelectedCardPageActionButton { actionRow: actions; id: teleport; name: "teleportButton"; active: false; text: "Teleport" }
            SelectedCardPageActionButton {
                actionRow: actions
                id: focusButton
                name: "focusButton"
                active: false
                primary: true

                RowGroup {
                    anchors.centerIn: parent
                    spacing: 12

                    Heading { decoration: true; text: "Focus"; color: Theme.ink }
                    Heading { name: "focusCountText"; color: Theme.ink }
                    Glyph { width: 44; icon: "two-coins"; color: Theme.ink }
                }
            }
        }
        ScrollView {
            id: scroller
            anchors { left: parent.left; right: parent.right; top: actions.bottom; leftMargin: 24; rightMargin: 8 }
            height: page.notesBottom - y

            CardNotes {
                id: notes
                width: parent.width
                otherStates: [
                    State { sName: "selectedCardTitle"; goState: [title] },
                    State { sName: "selectedCard"; goState: [card] },
                    State { sName: "actionButton"; goState: [action] },
                    State { sName: "teleportButton"; goState: [teleport] },
                    State { sName: "focusButton"; goState: [focusButton] }
                ]
            }
        }
    }

    // A new player's turn checklist, on the card page only: the other pages and the chat cover it.
    SceneObject {
        active: !page.listMakesWay
        anchors.fill: parent

        TurnCheckListLines { id: checklist; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 } }
    }
}
