import QtQuick
import Tessaran

// A sun rises behind the card and outshines it.
EffectRig {
    id: rig
    name: "FX_Attack_Quillandra"
    defeat: over.span(0.7, 1.15)
    rise: 0.5 * gone
    bulge: 1 + 0.1 * over.pulse(0, 1.3)
    timeline: CardCue { rig: rig; time: 0.15; number: 1 }
    underArt: [
        Flash { color: "#ff7aa8"; size: 800; life: 1.6 },
        Prop { source: "Icons/sun"; color: "#ff9d86"; width: 620; scale: rig.over.settling(0, 0.6); rotation: rig.time * 70; opacity: rig.over.during(0, 1.5) }
    ]

    Burst { at: 0.15; color: "#ffd6e4"; count: 46; duration: 0.75; startRadius: 90; speed: 620; stretch: 9; life: 0.45; startSize: 20; endSize: 14 }
    Flash { at: 0.55; color: "#fff2dc"; size: 520; life: 0.75 }
    Shockwave { at: 0.75; color: "#ffb0cc"; reach: 340; life: 0.6 }
    Burst { at: 0.8; width: 200; height: 280; source: "Icons/round-star"; color: "#ffc0d6"; count: 26; duration: 0.3; speed: 50; gravity: -260; spin: 160; life: 1; startSize: 34 }
}
