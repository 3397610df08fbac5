import QtQuick
import Tessaran

// A Picture that code fills with SetFill, in a trough.
Picture {
    implicitWidth: 300
    implicitHeight: 16
    solid: true
    color: Theme.gold
    radius: height / 2
    fill: 0

    Rectangle {
        z: -1
        anchors { fill: parent; margins: -2 }
        radius: height / 2
        color: Theme.well
        border { width: 1; color: Theme.line }
    }
}
