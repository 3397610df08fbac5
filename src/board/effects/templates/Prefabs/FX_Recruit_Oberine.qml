import QtQuick
import Tessaran

// A horn calls, and the card answers each blast.
EffectRig {
    id: rig
    name: "FX_Recruit_Oberine"
    bulge: 1 + 0.08 * (over.pulse(0.25, 0.45) + over.pulse(0.5, 0.7) + 1.6 * over.pulse(0.75, 1.05))

    RecruitOberineCall { at: 0.15 }
    RecruitOberineCall { at: 0.4 }
    RecruitOberineCall { at: 0.65 }
    Burst { at: 0.15; cx: -60; cy: 20; source: "Icons/musical-notes"; color: "#e6eeff"; additive: false; count: 9; duration: 0.7; direction: 55; spread: 80; speed: 420; drag: 1; spin: 25; life: 0.8; startSize: 50; endSize: 80 }
    Prop { source: "Effects/hunting-horn"; cx: -170; cy: 50; rotation: -25 * rig.over.settling(0, 0.25); scale: rig.bulge * 0.9; opacity: rig.over.during(0, 1.3) }
}
