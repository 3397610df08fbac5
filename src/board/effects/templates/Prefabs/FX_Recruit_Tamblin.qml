import QtQuick
import Tessaran

// A portal opens under the card and whirls it round.
EffectRig {
    id: rig
    name: "FX_Recruit_Tamblin"
    twist: 360 * over.settling(0.25, 1)
    bulge: 1 - 0.45 * over.pulse(0.2, 0.95)
    underArt: [
        Flash { color: "#3c50ff"; size: 720; life: 1.4 },
        Prop { source: "Icons/vortex"; color: "#8fa8ff"; additive: true; width: 480; radius: 240; scale: rig.over.settling(0, 0.3) - rig.over.gathering(0.9, 1.3); rotation: rig.time * 420 }
    ]

    Burst { color: "#b8c8ff"; count: 70; duration: 0.6; startRadius: 290; speed: -480; swirl: 300; life: 0.55 }
    Shockwave { at: 0.9; color: "#a8b8ff" }
}
