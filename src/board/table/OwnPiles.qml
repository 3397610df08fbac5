import QtQuick
import Tessaran

// The player's deck and discard pile, on the felt. Only the server can count them, so each asks it when pressed.
SceneObject {
    id: piles

    property vector3d deckAt
    property vector3d discardAt
    property color ink

    FeltItem {
        at: piles.deckAt
        width: 160
        height: 227

        DeckStack { topCard.linkedTo: "GameState.cardBacks" }
        OwnPilesCaption { text: "Deck"; color: piles.ink }
        Button {
            name: "Button_Deck"
            anchors.fill: parent
            bare: true

            DeckCheck { deckInfo: deckInfo }
            Listener { event: "onPress"; call: "ViewPiles._GetPileData" }
            Listener { event: "onPress"; target: deckInfo; method: "SetActive"; argument: true }
        }
        StageObject {
            id: deckInfo
            name: "DeckInfo"
            active: false
            worldPosition: Qt.vector3d(-4.4, 3, -2.6)
            width: 440
            height: 150

            Plate { anchors.fill: parent }
            RowGroup {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 14
                spacing: 12

                Heading { text: "Cards to draw:" }
                Heading { linkedTo: "ViewPiles.playerDeck" }
            }
            Label {
                anchors { fill: parent; margins: 16; topMargin: 56 }
                text: "When they run out, your discard pile is shuffled into a new deck."
                centered: true
                fontSize: 24
            }
        }
    }

    FeltItem {
        at: piles.discardAt
        width: 160
        height: 227

        SceneObject { linkedTo: "Player.discardPileIcon"; active: false; anchors.fill: parent; Halo { radius: 14; color: Theme.paper } }
        Button {
            id: discard
            name: "View Piles Button"
            anchors.fill: parent
            icon: "card-discard"

            Listener { call: "ViewPiles._GetPileData" }
            Listener { call: "ViewPiles.ToggleViewMenu"; argument: "discard" }
            ClipPlayer { Clip { Track { target: discard.parent; property: "scale"; keys: [[0, 1], [0.12, 1.15], [0.3, 1]] } } }
        }
        OwnPilesCaption { text: "Discard"; color: piles.ink }
    }
}
