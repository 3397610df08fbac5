import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardDropToDiscard"
    path: [[0, start], [0.4, discardPile, "easeIn"]]
    swell: [[0, 1], [0.4, 0.4]]
    fading: [[0.3, 1], [0.4, 0]]
}
