import QtQuick
import Tessaran

// A sentence on a plate across a card.
SceneObject {
    property alias labelName: words.name
    property alias text: words.text

    x: 6
    width: parent.width - 12
    height: 110

    Plate { anchors.fill: parent }
    Label { id: words; anchors { fill: parent; margins: 8 } centered: true; fit: true; fontSize: 24 }
}
