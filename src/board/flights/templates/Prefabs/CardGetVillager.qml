import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardGetVillager"
    path: [[0, start], [0.35, showcase], [0.6, showcase], [1, [0, 3, 6.5]]]
    fading: [[0.75, 1], [1, 0]]
    timeline: CardCue { rig: rig; time: 0.6; number: 0 }
}
