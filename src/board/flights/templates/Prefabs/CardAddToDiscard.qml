import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardAddToDiscard"
    path: [[0, start], [0.2, lifted(start, 0.6)], [0.65, discardPile, "easeIn"]]
    turn: [[0, startAngles], [0.2, faceUp], [0.65, [0, 205, 0]]]
    swell: [[0.3, 1], [0.65, 0.4]]
    fading: [[0.55, 1], [0.65, 0]]
}
