import QtQuick
import Tessaran

// The seconds that the server allows for an answer.
SceneObject {
    id: ring

    property real share: 1
    property int seconds: 0

    linkedTo: "GameState.circleTimer"
    active: false
    width: 96
    height: 96

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.line }
    Picture { anchors.fill: parent; solid: true; radius: width / 2; radial: true; fill: ring.share; color: ring.seconds <= 5 ? Theme.bad : Theme.gold }
    Rectangle { anchors { fill: parent; margins: 9 } radius: width / 2; color: Theme.well }
    Label { anchors.fill: parent; text: ring.seconds; fontSize: 34; bold: true; centered: true }

    Timer {
        id: timer
        bReset: true

        Listener {
            event: "percentFinishedInverse"
            onFired: left => {
                ring.share = left
                ring.seconds = Math.max(0, Math.ceil(left * timer.timeLimit))
            }
        }
    }
}
