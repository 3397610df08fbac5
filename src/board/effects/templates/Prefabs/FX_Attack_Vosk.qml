import QtQuick
import Tessaran

// A spectral hand closes on the card, which burns away.
EffectRig {
    id: rig
    name: "FX_Attack_Vosk"
    jolt: 0.07 * over.shudder(0.5, 0.6)
    bulge: 1 - 0.12 * over.settling(0.35, 0.55) * (1 - over.span(1.6, 2))
    timeline: [
        Cue { time: 0.05; Listener { target: grip; method: "AnimateHand" } },
        Cue { time: 1.4; Listener { target: grip; method: "AnimateHandReverse" } }
    ]

    Flash { color: "#18c8b0"; size: 560; life: 1.7 }
    Burst { at: 0.05; color: "#7dffe6"; count: 40; duration: 0.35; startRadius: 300; speed: -800; life: 0.35; stretch: 3; startSize: 16 }
    Burst { at: 0.55; width: 200; height: 290; color: "#ffb050"; endColor: "#20d0b8"; count: 70; duration: 0.8; speed: 60; gravity: -300; life: 0.8; startSize: 24 }
    Prop {
        id: hand
        source: "Effects/Hand/0"
        width: 300
        cy: 130 - 100 * rig.over.settling(0, 0.35)
        scale: 1.35 - 0.45 * rig.over.settling(0.1, 0.55)
        opacity: 0.85 * rig.over.during(0, 1.9)

        AttackEffect120003 { id: grip; handImage: hand; cardParent: rig.pivot; sprites: [0, 1, 2, 3].map(i => "Effects/Hand/" + i) }
    }
}
