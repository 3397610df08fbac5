import QtQuick
import Tessaran

ToggleBase {
    id: toggle

    property alias fontSize: caption.fontSize

    implicitWidth: box.width + (text ? caption.implicitWidth + 16 : 0)
    implicitHeight: 52
    opacity: interactable ? 1 : 0.45

    TickBox {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        lit: toggle.hovered || toggle.activeFocus

        Glyph { anchors.centerIn: parent; width: 30; icon: "check-mark"; visible: toggle.checked }
    }
    Label {
        id: caption
        decoration: true
        anchors { left: box.right; leftMargin: 16; right: parent.right; verticalCenter: parent.verticalCenter }
        text: toggle.text
    }
}
