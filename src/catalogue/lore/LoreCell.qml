import QtQuick
import Tessaran

// A character's portrait, with its name when it is given one.
ButtonBase {
    id: cell

    property bool selected: false
    readonly property bool lit: selected || activeFocus || hovered && interactable

    name: "characterCell"
    easedScale: pressed ? 0.96 : 1

    Label {
        id: caption
        name: "Name"
        z: 1
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 }
        height: 28
        fontSize: Theme.small
        bold: true
        centered: true
        fit: true
        maxLines: 1
        color: cell.selected ? Theme.ink : Theme.paper
    }
    Picture { name: "Portrait"; anchors { fill: parent; margins: 1 } fit: "cover"; radius: Theme.radius }
    Rectangle {
        anchors { fill: caption; margins: -3 }
        visible: caption.text !== ""
        radius: 10
        color: cell.selected ? Theme.gold : Theme.dimmer
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        border { width: cell.lit ? 4 : 2; color: cell.lit ? Theme.gold : Theme.edge }
    }
}
