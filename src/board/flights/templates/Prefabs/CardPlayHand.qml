import QtQuick
import Tessaran

// The card rises and hovers. The play is requested well before the end, and its answer usually cuts the clip short.
CardRig {
    id: rig
    name: "CardPlayHand"

    readonly property vector3d hover: Qt.vector3d(start.x * 0.6, 3.2, -1.9)

    path: [[0, start], [0.3, hover, "easeOut"], [1.2, lifted(hover, 0.4)]]
    turn: [[0, faceUp], [0.12, [-18, 180, 0]], [0.32, faceUp]]
}
