import QtQuick
import Tessaran

// A value above its label.
SceneObject {
    width: 156
    height: 104

    Rectangle { anchors.fill: parent; radius: 10; color: Theme.well }
    Label { anchors { fill: parent; margins: 4; topMargin: 48 } fontSize: 18; color: Theme.muted; centered: true }
    Heading { y: 4; width: parent.width; centered: true }
}
