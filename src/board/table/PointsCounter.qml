import QtQuick
import Tessaran

// The local player's attack or recruit points.
SceneObject {
    id: counter

    property color color
    readonly property alias picture: sign
    readonly property alias label: points
    readonly property alias gain: gain

    width: 164
    height: 76

    Plate { anchors.fill: parent; radius: height / 2; topColor: counter.color; bottomColor: Qt.darker(counter.color, 2); edge: Theme.gold }
    Icon { id: sign; x: 18; anchors.verticalCenter: parent.verticalCenter; width: 50; color: Theme.goldLight }
    Label { id: points; anchors { fill: parent; leftMargin: 66; rightMargin: 14 } text: "0"; color: "white"; bold: true; centered: true; fontSize: 46; fit: true; maxLines: 1 }
    ClipPlayer { id: gain; Clip { Track { target: counter; property: "scale"; keys: [[0, 1], [0.1, 1.18], [0.35, 1]] } } }
}
