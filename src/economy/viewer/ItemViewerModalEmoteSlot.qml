import QtQuick
import Tessaran

ButtonBase {
    property alias picture: slotPicture

    width: 96
    height: 96
    scale: pressed ? 0.94 : 1
    Rectangle { anchors.fill: parent; radius: 48; color: Theme.well; border { width: 2; color: parent.hovered ? Theme.gold : Theme.line } }
    Picture { id: slotPicture; anchors { fill: parent; margins: 10 } }
}
