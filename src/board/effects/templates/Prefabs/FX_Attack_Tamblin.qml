import QtQuick
import Tessaran

// Lightning strikes from both sides.
EffectRig {
    id: rig
    name: "FX_Attack_Tamblin"
    jolt: 0.12 * over.shudder(0.1, 1.1)
    defeat: over.span(0.95, 1.15)
    bulge: 1 + 0.25 * gone

    Flash { at: 0.05; color: "#4a7dff"; size: 620; life: 1.1 }
    AttackTamblinBolt { at: 0.03; cx: -90; cy: -110 }
    AttackTamblinBolt { at: 0.33; cx: 90; cy: -110; rotation: 90 }
    AttackTamblinBolt { at: 0.66; cy: -120; rotation: 45; width: 500 }
    Burst { at: 0.1; width: 220; height: 320; source: "Icons/power-lightning"; color: "#9fd0ff"; count: 30; duration: 0.85; life: 0.2; speed: 60; spin: 200; startSize: 70; endSize: 50 }
    Flash { at: 0.9; size: 560 }
    Shockwave { at: 0.95; color: "#9fd0ff" }
    Burst { at: 0.95; color: "#cfe6ff"; endColor: "#3a5cff"; count: 50; speed: 900; drag: 4; stretch: 3; life: 0.9; startSize: 22 }
}
