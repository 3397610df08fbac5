import QtQuick
import Tessaran

// A tick box whose mark is switched by code.
ButtonBase {
    id: option

    readonly property alias check: check

    implicitWidth: box.width + caption.implicitWidth + 16
    implicitHeight: 60

    TickBox {
        id: box

        anchors.verticalCenter: parent.verticalCenter
        lit: option.hovered

        Icon { id: check; name: "Check"; anchors.centerIn: parent; width: 30; icon: "check-mark"; active: false }
    }
    Label { id: caption; decoration: true; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: option.text }
}
