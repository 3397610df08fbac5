import QtQuick
import Tessaran

// A number on the corner of a pile.
SceneObject {
    property alias text: count.text
    readonly property alias label: count

    width: 78
    height: width

    Plate { anchors.fill: parent; radius: width / 2; edge: Theme.gold; border.width: 3 }
    Label { id: count; anchors.fill: parent; text: "0"; bold: true; centered: true; fontSize: 38 }
}
