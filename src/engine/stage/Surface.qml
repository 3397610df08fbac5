import QtQuick
import Tessaran

// A board object that shows one picture. It has a card's size unless it is given another.
StageObject {
    readonly property alias picture: face
    property alias source: face.source
    property alias color: face.color
    property alias radius: face.radius

    width: 200
    height: 283.4

    Picture {
        id: face
        name: "Face"
        anchors.fill: parent
        fit: "stretch"
    }
}
