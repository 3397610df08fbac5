import QtQuick
import Tessaran

// The plate of a button, showing hover, press, keyboard focus and being disabled; the base picks its colours. The
// rest is a Plate's look.
ButtonFaceBase {
    anchors.fill: parent
    radius: Theme.radius
    shadowColor: "#58000000"
    shadowReach: 7
    shadowSpread: 1
    shadowOffset: "0,4"
}
