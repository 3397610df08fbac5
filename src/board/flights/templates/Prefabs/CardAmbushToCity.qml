import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardAmbushToCity"
    path: [[0, start], [0.35, lifted(citySpace(0), 2.5)], [0.48, citySpace(0), "easeIn"]]
    turn: [[0, startAngles], [0.2, [0, 186, 14]], [0.45, faceUp]]
    duration: 0.7
    timeline: CardCue { rig: rig; time: 0.46 }

    Dust { worldPosition: rig.citySpace(0); time: rig.time - 0.48 }
}
