import QtQuick

// The soft edge that lifts a card off what lies under it.
Rectangle {
    z: -1
    anchors { fill: parent; margins: -2; topMargin: 0; bottomMargin: -5 }
    radius: 13
    color: "#60000000"

    Rectangle { anchors { fill: parent; margins: -4 } radius: 17; color: "#28000000" }
}
