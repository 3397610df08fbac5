import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardShowVillainDraw"
    path: [[0, villainDeck], [0.22, shifted(lifted(villainDeck, 3), -1, 0, -0.5)], [0.6, lifted(showcase, 0.4)], [0.75, showcase]]
    turn: [[0.1, faceDown], [0.55, faceUp]]
}
