import QtQuick
import Tessaran

// A villager swoops to the top corner of the card at `goal`, and slides under it.
CardRig {
    property vector3d goal
    // When the villain has to make way.
    readonly property real landing: 0.5

    path: [[0, start], [0.28, halfway(start, goal, 3.5)], [0.58, shifted(goal, 2.1, 0.3, 1.2)], [0.62, shifted(goal, 2, -0.03, 1.15)],
           [0.9, shifted(goal, -0.05, -0.03, 0.175)]]
    turn: [[0, startAngles], [0.35, faceUp], [0.58, [0, 200, 0]], [0.9, faceUp]]
    duration: 0.98
}
