import QtQuick
import Tessaran

SceneObject {
    property alias caption: rarityLabel.text
    property color tint
    anchors.fill: parent
    Rectangle { anchors.fill: parent; radius: 50; color: parent.tint; border { width: 3; color: Theme.goldLight } }
    Label { id: rarityLabel; anchors.centerIn: parent; fontSize: 40; bold: true; titled: true }
}
