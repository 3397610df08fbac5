import QtQuick
import Tessaran

// Says which points pay for what, in the scheme that swaps them.
FeltItem {
    name: "RealityShift"
    active: false
    width: 470
    height: 76

    Plate { anchors.fill: parent; radius: height / 2; topColor: reverse.active ? Theme.magic : Theme.panelTop }
    Glyph { x: 18; anchors.verticalCenter: parent.verticalCenter; width: 52; icon: "cycle" }

    States { linkedTo: "Gameboard.realityShiftStates"; fromChildren: true; initial: "normal" }
    RealityShiftMarkerRule { name: "normal"; text: "The world stands upright" }
    RealityShiftMarkerRule { id: reverse; name: "reverse"; text: "<sprite=10> recruits, <sprite=9> attacks" }
}
