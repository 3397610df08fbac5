import QtQuick
import Tessaran

// The rounded, edged surface under panels and controls. Decoration only.
Rectangle {
    id: plate

    property color topColor: Theme.panelTop
    property color bottomColor: Theme.panelBottom
    property color edge: Theme.edge
    property bool shadow: true

    radius: Theme.radius
    border { width: 2; color: plate.edge }
    gradient: Gradient {
        GradientStop { position: 0; color: plate.topColor }
        GradientStop { position: 1; color: plate.bottomColor }
    }

    Rectangle {
        z: -1
        visible: plate.shadow
        anchors { fill: parent; margins: -3; topMargin: 2; bottomMargin: -8 }
        radius: plate.radius + 4
        color: "#48000000"
    }
}
