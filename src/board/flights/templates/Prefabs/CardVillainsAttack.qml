import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardVillainsAttack"
    path: [[0, start], [0.35, shifted(lifted(start, 4), 0, 0, 0.8)], [0.55, [0, 6, -2], "easeIn"], [0.75, [0, 6.4, -1.4]]]
    turn: [[0, startAngles], [0.35, [-20, 180, 0]], [0.55, [15, 180, 0]], [0.75, faceUp]]
    timeline: [
        CardCue { rig: rig; time: 0.1; number: 0 },
        CardCue { rig: rig; time: 0.55; number: 1 }
    ]
}
