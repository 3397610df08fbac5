import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardDrawVillain"
    path: [[0, villainDeck], [0.3, halfway(villainDeck, citySpace(0), 6)], [0.62, lifted(citySpace(0), 6.5)], [0.8, citySpace(0), "easeIn"]]
    turn: [[0.05, faceDown], [0.45, faceUp]]
    duration: 1
    timeline: CardCue { rig: rig; time: 0.8 }

    Dust { worldPosition: rig.citySpace(0); time: rig.time - 0.8 }
}
