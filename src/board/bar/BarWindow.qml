import QtQuick
import Tessaran

// A window over the board, opened from the bar.
SceneObject {
    id: window

    default property alias content: dialog.content
    property alias title: dialog.title
    property alias windowWidth: dialog.width
    property alias windowHeight: dialog.height

    signal closeRequested

    anchors.fill: parent

    children: [
        Dimmer {},
        Dialog {
            id: dialog
            width: 820
            trim: RoundButton {
                name: "Button_Close"
                anchors { right: parent.right; top: parent.top; margins: 18 }
                width: 64
                icon: "cross-mark"
                onActivated: window.closeRequested()
            }
        }
    ]
}
