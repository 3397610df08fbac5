import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardAmbushCornerToCity"
    path: [[0, start], [0.3, lifted(citySpace(0), 3)], [0.5, citySpace(0), "easeIn"]]
}
