import QtQuick
import Tessaran

// Two crossing sword cuts.
EffectRig {
    id: rig
    name: "FX_Attack_Default"
    jolt: 0.16 * (over.shudder(0.14, 0.25) - over.shudder(0.48, 0.4))
    defeat: over.span(0.75, 1.2)
    twist: 25 * gone
    bulge: 1 - 0.35 * gone

    AttackDefaultCut { at: 0.05; rotation: 50 }
    AttackDefaultCut { at: 0.39; rotation: 130 }
    Flash { at: 0.12; color: "#ff5040" }
    Flash { at: 0.46; color: "#ff5040" }
    Burst { at: 0.14; color: "#ffd9a0"; direction: 140; spread: 70; speed: 900; drag: 4; stretch: 4; life: 0.5; startSize: 18 }
    Burst { at: 0.48; color: "#ffd9a0"; direction: 220; spread: 70; speed: 900; drag: 4; stretch: 4; life: 0.5; startSize: 18 }
    Burst { at: 0.75; width: 200; height: 290; color: "#ff4a38"; count: 60; duration: 0.35; speed: 110; gravity: 260; life: 1 }
}
