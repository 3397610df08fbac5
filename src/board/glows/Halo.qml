import QtQuick
import Tessaran

// A soft light round the edge of its parent, brightest where it meets it.
Item {
    id: halo

    property color color: Theme.gold
    property real reach: 22
    property real radius: 10

    anchors.fill: parent

    Box {
        anchors { fill: parent; margins: -2 }
        radius: halo.radius + 2
        color: "transparent"
        border { width: 4; color: Qt.lighter(halo.color, 1.45) }
        shadowColor: Qt.rgba(halo.color.r, halo.color.g, halo.color.b, 0.95)
        shadowReach: halo.reach
    }
}
