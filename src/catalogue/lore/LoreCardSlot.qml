import QtQuick
import Tessaran

// A place for one card in the Library.
ButtonBase {
    id: slot

    width: height * 0.706
    height: 390
    easedScale: !interactable ? 1 : pressed ? 0.98 : hovered || activeFocus ? 1.025 : 1
    onLiveChanged: if (live) appear.restart()

    NumberAnimation { id: appear; target: slot; property: "opacity"; from: 0.05; to: 1; duration: Theme.ease }
    Rectangle {
        z: -1
        anchors { fill: parent; margins: 4 }
        radius: Theme.radius
        color: Theme.well
        opacity: 0.5
    }
}
