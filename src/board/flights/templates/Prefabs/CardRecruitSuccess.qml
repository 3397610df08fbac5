import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardRecruitSuccess"
    path: [[0, start], [0.35, showcase], [0.55, showcase], [0.95, shifted(discardPile, 0, 0.1, 0)]]
}
