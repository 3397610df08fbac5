import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardAmbush"
    path: [[0, villainDeck], [0.35, lifted(showcase, 2)], [0.55, lifted(showcase, 2.2)], [0.65, showcase, "easeIn"]]
    turn: [[0, faceDown], [0.35, faceUp]]
    duration: 0.8
    timeline: CardCue { rig: rig; time: 0.65 }
}
