import QtQuick
import Tessaran

// A hammer falls twice and leaves rubble.
EffectRig {
    id: rig
    name: "FX_Attack_Brusk"
    bulge: 1 - 0.16 * over.pulse(0.35, 0.55) - 0.22 * over.pulse(0.85, 1.1) - 0.3 * gone
    jolt: 0.1 * (over.shudder(0.35, 0.25) + over.shudder(0.85, 0.3))
    defeat: over.span(0.95, 1.2)
    timeline: [
        CardCue { rig: rig; time: 0.35; number: 1 },
        CardCue { rig: rig; time: 0.85; number: 2 }
    ]

    Prop { source: "Icons/cracked-glass"; color: "#ffcf8a"; width: 220; height: 310; fit: "stretch"; opacity: 0.45 * rig.over.during(0.33, 1.1) }
    Shockwave { at: 0.35; color: "#e0a868" }
    Shockwave { at: 0.85; color: "#ffd090"; reach: 360 }
    Burst { at: 0.35; source: "Icons/rock"; color: "#a8825a"; additive: false; count: 10; speed: 620; gravity: 1100; spin: 400; life: 0.6; startSize: 44; endSize: 30 }
    Burst { at: 0.85; width: 170; height: 250; source: "Icons/rock"; color: "#c09668"; additive: false; count: 26; speed: 560; gravity: 900; spin: 400; life: 0.9; startSize: 66; endSize: 40 }
    Prop {
        source: "Effects/flat-hammer"
        width: 330
        cx: -110
        cy: -80
        transformOrigin: Item.BottomLeft
        rotation: -55 + 70 * (rig.over.gathering(0.12, 0.35) - rig.over.settling(0.42, 0.68) + rig.over.gathering(0.68, 0.85))
        opacity: rig.over.during(0, 1.25)
    }
}
