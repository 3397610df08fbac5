import QtQuick
import Tessaran

Button {
    id: arrow
    property bool forward

    anchors { verticalCenter: parent.verticalCenter; right: forward ? parent.right : undefined; left: forward ? undefined : parent.left; margins: 12 }
    width: 88
    icon: forward ? "next-button" : "previous-button"
    Listener { call: "UpdateUI_ItemViewer.CycleItems"; argument: arrow.forward ? 1 : -1 }
}
