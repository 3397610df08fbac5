import QtQuick
import Tessaran

SceneObject {
    id: side

    property int direction
    property string title
    property color tone
    // How far the transition has come in, from 0 to 1.
    property real entered

    anchors { centerIn: parent; horizontalCenterOffset: direction * (520 + 500 * (1 - side.entered)) }
    width: 720
    height: 760

    Plate { anchors.fill: parent; topColor: Qt.darker(side.tone, 1.9) }
    Heading { y: 30; width: parent.width; text: side.title; fontSize: Theme.title; centered: true }
}
