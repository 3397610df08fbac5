import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardKO"
    turn: [[0, startAngles], [0.08, [0, 175, 0]], [0.16, [0, 185, 0]], [0.24, faceUp], [0.6, [40, 215, 0]]]
    swell: [[0.24, 1], [0.6, 0.5]]
    fading: [[0.3, 1], [0.6, 0]]
    duration: 1

    KnockOut { time: rig.time - 0.15 }
}
