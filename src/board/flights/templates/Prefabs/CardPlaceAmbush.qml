import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardPlaceAmbush"
    path: [[0, start], [0.3, halfway(start, citySpace(0), 2)], [0.6, citySpace(0)]]
}
