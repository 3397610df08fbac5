import QtQuick
import Tessaran

// The target flinches in its place.
CardRig {
    id: rig
    name: "CardAttack"
    variants: [0, 1, 2, 3, 4, 5]
    path: [[0, start], [0.12, lifted(start, 2)], [0.36, start]]
    turn: [[0, startAngles], [0.1, [0, 174, 0]], [0.19, [0, 185, 0]], [0.28, [0, 177, 0]], [0.36, faceUp]]
}
