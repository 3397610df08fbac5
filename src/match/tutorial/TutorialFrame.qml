import QtQuick
import Tessaran

// A gold frame that breathes round what the narrator speaks of. It lets the pointer through to what it frames.
SceneObject {
    id: frame

    property real breath

    active: false

    SequentialAnimation on breath {
        running: frame.live
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 700; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0; duration: 700; easing.type: Easing.InOutSine }
    }

    Rectangle {
        anchors { fill: parent; margins: -10 - 6 * frame.breath }
        radius: 22
        color: "transparent"
        border { width: 5; color: Theme.goldLight }
        opacity: 0.55 + 0.45 * frame.breath
    }
    Rectangle {
        anchors { fill: parent; margins: -4 }
        radius: 18
        color: "#22f4d892"
        border { width: 2; color: Theme.gold }
    }
}
