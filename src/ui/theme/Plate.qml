import QtQuick
import Tessaran

// The rounded, edged surface under panels and controls, with a soft shadow under it. Decoration only.
Box {
    id: plate

    property color topColor: Theme.panelTop
    property color edge: Theme.edge
    property bool shadow: true

    color: topColor
    bottomColor: Theme.panelBottom
    radius: Theme.radius
    border { width: 2; color: plate.edge }
    shadowColor: shadow ? "#58000000" : "transparent"
    shadowReach: 7
    shadowSpread: 1
    shadowOffset: Qt.point(0, 4)
}
