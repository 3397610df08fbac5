import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardSchemeTwistDraw"
    path: [[0, start], [0.3, showcase], [0.72, showcase], [1, citySpace(6)]]
    turn: [[0.25, faceUp], [0.72, [0, 180, 360]]]

    EffectLayer {
        worldPosition: rig.lifted(rig.showcase, -0.5)
        time: rig.time

        Burst { at: 0.25; color: "#b884ff"; count: 60; duration: 0.3; life: 0.45; startRadius: 150; speed: 260; swirl: 320 }
    }
}
