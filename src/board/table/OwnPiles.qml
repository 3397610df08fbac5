import QtQuick
import Tessaran

// The deck and the discard pile of the seat on view, on the felt.
SceneObject {
    id: piles

    property vector3d deckAt
    property vector3d discardAt
    property string discardCount
    property color ink

    component Caption: Heading {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 16 }
        fontSize: 28
    }

    FeltItem {
        at: piles.deckAt
        width: 160
        height: 227

        DeckStack { topCard.linkedTo: "GameState.cardBacks" }
        CountBadge { id: deckSize; anchors { horizontalCenter: parent.right; bottom: parent.bottom } label.linkedTo: "ViewPiles.playerDeck" }
        Caption { text: "Deck"; color: piles.ink }
        Button {
            name: "Button_Deck"
            anchors.fill: parent
            bare: true

            DeckCheck { deckInfo: deckInfo }
            Listener { event: "onPress"; target: deckInfo; method: "SetActive"; argument: true }
        }
        StageObject {
            id: deckInfo
            name: "DeckInfo"
            active: false
            worldPosition: Qt.vector3d(-4.6, 3, -2.6)
            width: 440
            height: 150

            Plate { anchors.fill: parent }
            Label {
                anchors { fill: parent; margins: 16 }
                text: "Cards to draw: " + deckSize.text + ". When the deck runs out, the discard pile is shuffled into a new one."
                centered: true
                fontSize: 25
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
        CountBadge { anchors { horizontalCenter: parent.right; bottom: parent.bottom } text: piles.discardCount }
        Caption { text: "Discard"; color: piles.ink }
    }
}
