import QtQuick
import Tessaran

SceneObject {
    property alias edge: plate.edge

    blocking: true

    Plate { id: plate; anchors.fill: parent }
}
