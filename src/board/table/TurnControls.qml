import QtQuick
import Tessaran

// What stands to either side of the hand: the points, and the buttons that get a turn over with.
SceneObject {
    linkedTo: "MobileUIManager.foregroundElements"

    ColumnGroup {
        anchors { left: parent.left; bottom: parent.bottom; margins: 18 }
        spacing: 12

        PointsCounter {
            name: "Attack Points"
            color: Theme.attack
            picture.icon: "broadsword"
            label.linkedTo: "Player.attackTxt"
            gain.linkedTo: "Player.attackAnimation"
        }
        PointsCounter {
            name: "Recruit Points"
            color: "#a87514"
            picture { icon: "two-coins"; linkedTo: "Player.recruitImages" }
            label.linkedTo: "Player.recruitTxt"
            gain.linkedTo: "Player.recruitAnimation"
        }
    }

    SceneObject {
        id: endTurnGroup
        anchors { right: parent.right; bottom: parent.bottom; margins: 18 }
        width: 232
        height: 182

        SceneObject {
            name: "PlayAllGroup"
            width: parent.width
            height: 64

            States { linkedTo: "GameState.playAllStates"; fromChildren: true; initial: "PlayAll" }
            TurnControlsSideButton { name: "PlayAll"; linkedTo: "Player.playAllButton, GameTutorial.playAllButton"; text: "Play All"; icon: "card-play"; Listener { call: "Player._PlayAll" } }
            TurnControlsSideButton {
                id: reorder
                name: "Reorder"
                linkedTo: "Player.reorderButton"
                text: "Reorder"
                icon: "card-exchange"

                Listener { call: "SelectFromLocation.ReorderHand"; argument: true }
            }
        }
        EndTurnControl { anchors.bottom: parent.bottom; width: parent.width; waitingFor: reorder.active ? turnName.text : "" }
        SpectatorControls { anchors.fill: parent; playerName: turnName.text }
        Label { id: turnName; linkedTo: "GameState.currentPlayerName"; active: false }

        SceneObject {
            linkedTo: "GameState.hideDuringPromptObjects"
            anchors { right: parent.left; rightMargin: 12; bottom: parent.bottom }
            width: 84
            height: 104

            SceneObject {
                name: "Rest"
                linkedTo: "Player.canRestUI"
                active: false
                anchors.fill: parent

                Plate { anchors.fill: parent; edge: Theme.good }
                Glyph { anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 38; icon: "health-normal"; color: Theme.good }
                Label { anchors { fill: parent; topMargin: 48; bottomMargin: 4 } text: "Can\nrest"; centered: true; fontSize: 18 }
            }
        }
    }
}
