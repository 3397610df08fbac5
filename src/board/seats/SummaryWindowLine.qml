import QtQuick
import Tessaran

SceneObject {
    property alias icon: sign.icon
    property alias caption: caption.text
    readonly property alias label: value

    width: parent.width
    height: 58

    Glyph { id: sign; anchors.verticalCenter: parent.verticalCenter; width: 44 }
    Label { id: caption; x: 64; anchors.verticalCenter: parent.verticalCenter }
    Label { id: value; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: "0"; bold: true; fontSize: Theme.heading }
}
