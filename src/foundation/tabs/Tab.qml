import QtQuick
import Tessaran

// One tab of a TabBar, which sets its picture, the colour of its title and its underline.
Button {
    id: tab

    property alias title: titleLabel.text
    property alias count: countLabel.text

    bare: true
    fontSize: 26
    implicitWidth: Math.max(180, titleLabel.implicitWidth + countLabel.room + 56)
    implicitHeight: 68

    Label {
        id: titleLabel
        name: "Text_GameMode"
        anchors { centerIn: parent; horizontalCenterOffset: -countLabel.room / 2 }
        width: Math.min(implicitWidth, tab.width - countLabel.room - 24)
        fontSize: tab.fontSize
        titled: true
        centered: true
        maxLines: 1
    }
    Label {
        id: countLabel
        readonly property real room: text ? implicitWidth + 14 : 0
        name: "Text_Count"
        anchors { left: titleLabel.right; leftMargin: 14; verticalCenter: parent.verticalCenter }
        fontSize: Theme.small
        color: Theme.muted
    }
    Picture {
        name: "Plate"
        z: -1
        anchors.fill: parent
        source: "UI/Tab_Gradient"
        fit: "stretch"
        radius: 10

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: tab.hovered && tab.interactable ? "#18ffffff" : "transparent"
            border { width: 2; color: underline.active ? Theme.gold : tab.hovered ? Theme.edge : Theme.line }
        }
    }
    SceneObject {
        id: underline
        name: "Underline"
        active: false
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16; bottomMargin: 7 }
        height: 4

        Rectangle { anchors.fill: parent; radius: 2; color: Theme.gold }
    }
    SimpleState { id: unselected }
    SimpleState { id: chosen; gameObjects: [underline] }
    SimpleStateMachine { toggleStates: [unselected, chosen] }
}
