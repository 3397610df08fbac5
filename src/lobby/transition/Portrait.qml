import QtQuick
import Tessaran

// A picture in a gold rim, square or round.
Picture {
    id: portrait

    property bool round: false
    property color rim: Theme.edge

    width: 160
    height: width
    fit: "cover"
    radius: round ? width / 2 : Theme.radius

    Rectangle { z: -1; anchors.fill: parent; radius: portrait.radius; color: Theme.well }
    Rectangle {
        anchors { fill: parent; margins: -2 }
        radius: portrait.radius + 2
        color: "transparent"
        border { width: 3; color: portrait.rim }
    }
}
