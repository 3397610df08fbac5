import QtQuick
import Tessaran

// A number, with an icon if one is given, on a coloured pill.
SceneObject {
    id: badge

    // The name by which code finds the number's label.
    property alias labelName: number.name
    property string icon
    property color color: Theme.attack

    width: Math.max(height, row.width + 26)
    height: 58

    Plate { anchors.fill: parent; radius: height / 2; topColor: Qt.lighter(badge.color, 1.25); bottomColor: Qt.darker(badge.color, 1.6); edge: Theme.goldLight; border.width: 3 }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4

        Glyph { icon: badge.icon; width: badge.height * 0.6; color: Theme.paper; anchors.verticalCenter: parent.verticalCenter }
        Label { id: number; text: "0"; bold: true; outlined: true; color: "white"; fontSize: badge.height * 0.68; onTextChanged: pop.restart() }
    }
    NumberAnimation on scale { id: pop; running: false; from: 1.4; to: 1; duration: Theme.ease }
}
