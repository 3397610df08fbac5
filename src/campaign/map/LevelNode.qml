import QtQuick
import Tessaran

// A level on the level list: its portrait, its number and the stars it has given. "locked", "current" and "completed"
// are its looks.
SceneObject {
    id: node

    property alias label: number.text
    readonly property alias button: button

    width: 190
    height: 250

    States {
        stateList: [
            State { sName: "locked"; goState: [lock] },
            State { sName: "current"; goState: [current, ring] },
            State { sName: "completed"; goState: [completed] }
        ]
    }
    Button {
        id: button

        name: "Button_Level"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 170
        height: 170
        bare: true

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.well; border { width: 4; color: Theme.edge } }
        Picture { id: current; name: "image_current"; anchors { fill: parent; margins: 10 } radius: width / 2; fit: "cover" }
        Picture { id: completed; name: "image_completed"; anchors { fill: parent; margins: 10 } radius: width / 2; fit: "cover"; opacity: 0.85 }
        SceneObject {
            id: ring

            name: "Ring_Current"
            anchors { fill: parent; margins: -10 }

            Rectangle { anchors.fill: parent; radius: width / 2; color: "transparent"; border { width: 6; color: Theme.gold } }
        }
        SceneObject {
            id: lock

            name: "Lock"
            anchors.fill: parent

            Rectangle { anchors { fill: parent; margins: 10 } radius: width / 2; color: Theme.dimmer }
            Glyph { anchors.centerIn: parent; width: 72; icon: "padlock"; color: Theme.muted }
        }
    }
    Label { id: number; name: "Text_Level_1"; anchors { horizontalCenter: parent.horizontalCenter; top: button.bottom; topMargin: 18 } fontSize: 26; titled: true; outlined: true }
    StarRow { name: "StarGroup"; anchors { horizontalCenter: parent.horizontalCenter; bottom: button.top; bottomMargin: -16 } }
}
