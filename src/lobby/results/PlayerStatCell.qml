import QtQuick
import Tessaran

// A label and its value on one line.
SceneObject {
    width: parent ? parent.width : 0
    height: 30

    Rectangle { anchors.fill: parent; radius: 6; color: Theme.well; opacity: 0.55 }
    Label { anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter } fontSize: 18; color: Theme.muted }
    Label { anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } fontSize: Theme.small; bold: true }
}
