import QtQuick
import Tessaran

// Looks like a toggle, but its tick follows the server's answer rather than the click.
Button {
    id: optIn

    property alias caption: caption.text
    readonly property alias tick: tick

    width: parent.width
    height: 52
    bare: true

    TickBox {
        anchors.verticalCenter: parent.verticalCenter
        lit: optIn.hovered

        Icon { id: tick; anchors.centerIn: parent; active: false; width: 30; icon: "check-mark" }
    }
    Label { id: caption; x: 60; anchors.verticalCenter: parent.verticalCenter }
}
