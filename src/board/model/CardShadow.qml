import QtQuick
import Tessaran

// The soft shade that lifts a card off what lies under it. It falls a little towards the bottom.
Box {
    z: -1
    anchors.fill: parent
    radius: 10
    color: "transparent"
    shadowColor: "#78000000"
    shadowReach: 12
    shadowSpread: 1
    shadowOffset: Qt.point(0, 4)
}
