import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardPlayerDeckPutBack"

    readonly property vector3d deck: placeOf("deckSlot")

    path: [[0, start], [0.22, halfway(start, deck, 1.5)], [0.5, shifted(deck, 0, 0.2, 0)]]
    turn: [[0, startAngles], [0.4, faceDown]]
    fading: [[0.42, 1], [0.5, 0]]
}
