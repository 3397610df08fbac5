import QtQuick
import Tessaran

// A player's portrait, name and level. What is declared in it lines up at its right end.
SceneObject {
    id: row

    default property alias controls: tail.data
    readonly property alias avatar: avatar
    readonly property alias playerName: playerName
    readonly property alias level: level

    width: parent ? parent.width : 0
    height: 100

    children: [
        Rectangle { anchors.fill: parent; radius: 12; color: Theme.well; border { width: 1; color: Theme.line } },
        Picture { id: avatar; x: 12; y: 10; width: 80; height: width },
        Label { id: playerName; x: 108; y: 14; width: tail.x - x - 12; bold: true; maxLines: 1; fit: true },
        Label { id: level; x: 108; y: 54; color: Theme.gold; fontSize: 22 },
        Row { id: tail; x: row.width - width - 18; y: 18; spacing: 12 }
    ]
}
