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

    // It flies along its own x axis and sticks with its point at the origin.
    component Arrow: EffectLayer {
        id: arrow

        property real hit

        time: rig.time
        fade: during(hit - 0.22, 1.35)

        Flash { at: arrow.hit; color: "#d8e8ff"; size: 200 }
        Burst { at: arrow.hit; color: "#eaf2ff"; count: 14; direction: 90; spread: 110; speed: 600; drag: 5; stretch: 3; life: 0.4; startSize: 16 }
        Item {
            x: -900 * (1 - arrow.span(arrow.hit - 0.2, arrow.hit))
            rotation: 5 * arrow.shudder(arrow.hit, 0.35)

            Rectangle { x: -250; y: -5; width: 200; height: 10; color: "#b08a5a"; border.color: Theme.ink }
            Prop { source: "Icons/feather"; color: "#dfe7f5"; width: 76; cx: -240; cy: -14; rotation: 250 }
            Prop { source: "Icons/feather"; color: "#9fb0cc"; width: 76; cx: -240; cy: 14; rotation: 205 }
            Prop { source: "Effects/broadhead-arrow"; width: 80; cx: -45; rotation: -45 }
        }
    }

    Arrow { hit: 0.25; localPosition: Qt.vector3d(-0.3, 0.01, 0.7); angles: Qt.vector3d(0, -50, 0) }
    Arrow { hit: 0.52; localPosition: Qt.vector3d(0.4, 0.01, 0.1); angles: Qt.vector3d(0, -130, 0) }
    Arrow { hit: 0.8; localPosition: Qt.vector3d(-0.1, 0.01, -0.3); angles: Qt.vector3d(0, -85, 0) }
    Burst { at: 0.85; source: "Icons/feather"; color: "#c5d2e8"; additive: false; count: 12; speed: 320; drag: 3; gravity: 160; spin: 120; life: 1.2; startSize: 54; endSize: 44 }
}
