import QtQuick
import Tessaran

// A toggle whose look is set apart from its value: `track` and `slider` each have the states "off" and "on".
ToggleBase {
    id: toggle

    readonly property alias track: track
    readonly property alias slider: slider

    implicitWidth: trough.width + caption.implicitWidth + 16
    implicitHeight: 52

    States { id: track; stateList: [State { sName: "off" }, State { sName: "on"; goState: [lit] }] }
    States { id: slider; stateList: [State { sName: "off" }, State { sName: "on"; goState: [pushed] }] }
    SceneObject { id: lit; active: false }
    SceneObject { id: pushed; active: false }

    Rectangle {
        id: trough

        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 42
        radius: 21
        color: lit.active ? Theme.goldDark : Theme.well
        border { width: 2; color: toggle.hovered ? Theme.goldLight : Theme.edge }

        Rectangle {
            x: pushed.active ? 47 : 5
            y: 5
            width: 32
            height: 32
            radius: 16
            color: pushed.active ? Theme.paper : Theme.muted

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
    Label { id: caption; decoration: true; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: toggle.text }
}
