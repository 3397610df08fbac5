import QtQuick
import Tessaran

// What a spectator has in place of the turn's buttons.
SceneObject {
    id: controls

    property string playerName

    Button {
        name: "Button_StopWatching"
        linkedTo: "Gameboard.spectatorExitButton, UIGameButtons.spectatorExitButton"
        active: false
        width: parent.width
        height: 64
        text: "Leave"
        icon: "exit-door"
    }
    Panel {
        linkedTo: "Gameboard.spectatorTimerObject"
        active: false
        anchors.bottom: parent.bottom
        width: parent.width
        height: 104

        Label { x: 10; y: 10; width: parent.width - 20; height: 40; text: controls.playerName; bold: true; centered: true; fit: true; maxLines: 1 }
        RowGroup {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
            height: 38
            spacing: 10

            Glyph { width: 36; icon: "spyglass" }
            Label { linkedTo: "Gameboard.spectatorsCountText"; text: "0" }
            Glyph { width: 36; icon: "hourglass" }
            Label { linkedTo: "Gameboard.spectatorTimerText"; bold: true }
        }
    }
}
