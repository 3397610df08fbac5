import QtQuick
import Tessaran

// A soft light round the edge of its parent.
Item {
    id: halo

    property color color: Theme.gold
    property real reach: 22
    property real radius: 10

    anchors.fill: parent

    Repeater {
        model: 7

        Rectangle {
            required property int index
            readonly property real outset: halo.reach * Math.pow((index + 1) / 7, 1.25)

            anchors { fill: parent; margins: -outset }
            radius: halo.radius + outset
            color: "transparent"
            opacity: index === 0 ? 1 : 0.5 - index * 0.066
            border { width: outset + 2; color: index === 0 ? Qt.lighter(halo.color, 1.45) : halo.color }
        }
    }
}
