import QtQuick
import Tessaran

// A character to choose, or a slot that holds one. Code relies on the order of its children.
ButtonBase {
    id: cell

    readonly property bool marked: fixed.active || chosen.active

    width: 134
    height: 186
    easedScale: pressed ? 0.96 : 1

    Label {
        id: caption

        z: 2
        anchors.bottom: parent.bottom
        width: cell.width
        height: Math.max(50, implicitHeight)
        fontSize: 18
        centered: true
        color: cell.marked ? Theme.goldLight : Theme.paper

        // A third line reaches over the portrait.
        Rectangle { z: -1; width: caption.width; height: caption.height - 48; visible: height > 10; color: Theme.dimmer }
    }
    CharacterCellMarker { id: fixed; icon: "pin"; color: Theme.attack }
    CharacterCellMarker { id: chosen; icon: "check-mark"; color: Theme.strength }
    SceneObject {
        z: 1
        anchors.fill: portrait
        active: false

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "#a0070812" }
        Glyph { anchors.centerIn: parent; width: 60; icon: "padlock" }
    }
    Portrait {
        id: portrait

        x: 3
        y: 3
        width: cell.width - 6
        opacity: cell.interactable ? 1 : 0.55
        rim: cell.marked || cell.hovered && cell.interactable ? Theme.goldLight : Theme.line
    }
}
