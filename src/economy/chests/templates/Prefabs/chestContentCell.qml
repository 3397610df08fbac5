import QtQuick
import Tessaran

// An item that a chest can hold: its name, its picture and the icon of its kind. A tap looks at it.
ButtonBase {
    id: button
    width: 220
    height: 280
    scale: pressed ? 0.96 : 1

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
    Label { id: title; y: 226; x: 10; width: parent.width - 20; height: 48; centered: true; fontSize: 20; maxLines: 2; fit: true }
    Picture { id: picture; x: 20; y: 14; width: 180; height: 200 }
    Picture { id: icon; anchors { left: parent.left; top: parent.top; margins: 8 } width: 44; height: 44 }
    ChestContentCell { nameText: title; picture: picture; typeIcon: icon; button: button }
}
