import QtQuick
import Tessaran

// The mark on a button's corner that says there is something new.
SceneObject {
    property alias text: count.text
    readonly property alias label: count

    anchors { horizontalCenter: parent.right; verticalCenter: parent.top; horizontalCenterOffset: -8; verticalCenterOffset: 8 }
    width: 36
    height: width

    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.attack; border { width: 2; color: Theme.paper } }
    Label { id: count; anchors.fill: parent; text: "!"; bold: true; centered: true; fontSize: Theme.small }
}
