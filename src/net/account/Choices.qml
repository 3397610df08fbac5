import QtQuick
import Tessaran

// The two answers at the foot of a dialog.
Row {
    readonly property alias decline: decline
    readonly property alias accept: accept

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    spacing: 2 * Theme.gap

    Button { id: decline; width: 280; text: "Not now" }
    Button { id: accept; width: 280; primary: true }
}
