import QtQuick
import Tessaran

// A magnet tugs at the card.
EffectRig {
    id: rig
    name: "FX_Recruit_Vosk"

    readonly property real pull: over.gathering(0.15, 0.6) - over.settling(0.85, 1.15)

    rise: -0.8 * pull
    jolt: 0.05 * Math.sin(time * 60) * over.pulse(0.1, 0.9)
    underArt: Flash { cy: 100; color: "#18c8b0"; size: 620; life: 1.2 }

    Burst { at: 0.1; width: 260; height: 120; cy: -120; color: "#8affea"; count: 46; duration: 0.6; direction: 180; spread: 8; speed: 1000; stretch: 7; life: 0.35; startSize: 14 }
    Prop { source: "Effects/magnet"; cy: 330 - 70 * rig.over.settling(0, 0.25); rotation: 225 + 40 * rig.jolt; opacity: rig.over.during(0, 1.2) }
    Shockwave { at: 0.6; y: 200; color: "#6ff0d8"; reach: 180 }
}
