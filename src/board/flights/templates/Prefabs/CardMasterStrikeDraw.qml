import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardMasterStrikeDraw"
    path: [[0, start], [0.28, showcase], [0.48, lifted(showcase, 1.6)], [0.56, lifted(showcase, -1.2), "easeIn"], [0.7, showcase],
           [1, citySpace(5)]]
    turn: [[0, startAngles], [0.48, [-16, 174, 0]], [0.56, [6, 182, 0]], [0.7, faceUp]]
    timeline: CardCue { rig: rig; time: 0.56; number: 1 }

    EffectLayer {
        worldPosition: rig.lifted(rig.showcase, -1.5)
        time: rig.time

        Shockwave { at: 0.56; reach: 520; color: "#ff5540" }
        Burst { at: 0.56; color: "#ff7040"; count: 40; startRadius: 120; speed: 1200; drag: 3; life: 0.44; stretch: 4; startSize: 22 }
    }
}
