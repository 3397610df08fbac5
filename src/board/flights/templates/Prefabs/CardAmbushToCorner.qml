import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardAmbushToCorner"
    path: [[0, start], [0.3, lifted(villainDeck, 4)]]
}
