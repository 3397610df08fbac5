import QtQuick

// The soft edge that lifts a card off what lies under it. Only rims are drawn: the card covers the middle.
Rectangle {
    z: -1
    anchors { fill: parent; margins: -2; topMargin: 0; bottomMargin: -6 }
    radius: 13
    color: "transparent"
    border { width: 10; color: "#60000000" }

    Rectangle { anchors { fill: parent; margins: -4 } radius: 17; color: "transparent"; border { width: 14; color: "#28000000" } }
}
