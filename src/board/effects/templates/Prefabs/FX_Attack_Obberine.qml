import QtQuick
import Tessaran

// Three arrows strike home.
EffectRig {
    id: rig
    name: "FX_Attack_Obberine"
    jolt: 0.12 * (over.shudder(0.25, 0.2) - over.shudder(0.52, 0.2) + over.shudder(0.8, 0.3))
    defeat: over.span(1, 1.35)
    rise: -0.8 * gone * gone
    twist: -14 * gone
    timeline: [
        CardCue { rig: rig; time: 0.15; number: 1 },
        CardCue { rig: rig; time: 0.42; number: 2 },
        CardCue { rig: rig; time: 0.7; number: 3 }
    ]

    AttackObberineArrow { effectRig: rig; hit: 0.25; localPosition: Qt.vector3d(-0.3, 0.01, 0.7); angles: Qt.vector3d(0, -50, 0) }
    AttackObberineArrow { effectRig: rig; hit: 0.52; localPosition: Qt.vector3d(0.4, 0.01, 0.1); angles: Qt.vector3d(0, -130, 0) }
    AttackObberineArrow { effectRig: rig; hit: 0.8; localPosition: Qt.vector3d(-0.1, 0.01, -0.3); angles: Qt.vector3d(0, -85, 0) }
    Burst { at: 0.85; source: "Icons/feather"; color: "#c5d2e8"; additive: false; count: 12; speed: 320; drag: 3; gravity: 160; spin: 120; life: 1.2; startSize: 54; endSize: 44 }
}
