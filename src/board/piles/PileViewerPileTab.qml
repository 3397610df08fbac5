import QtQuick
import Tessaran

Button {
    readonly property alias label: badge.label

    width: 290
    height: 68
    fontSize: 24

    // Inside the tab's right end, where the centred caption leaves room.
    CountBadge { id: badge; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } width: 46; label.fontSize: 24 }
    Listener { call: "UIGameButtons.ButtonSound" }
}
