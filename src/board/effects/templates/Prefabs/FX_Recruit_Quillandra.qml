import QtQuick
import Tessaran

// Wings unfold behind the card and bear it up.
EffectRig {
    id: rig
    name: "FX_Recruit_Quillandra"
    rise: 0.45 * over.pulse(0.1, 1.2)
    bulge: 1 + 0.1 * over.pulse(0.1, 1.2)
    underArt: [
        Flash { color: "#ff86b4"; size: 760; life: 1.4 },
        Prop { source: "Effects/angel-wings"; fit: "stretch"; width: 640 * rig.over.settling(0, 0.5) - 70 * rig.over.pulse(0.55, 1); height: 460; cy: -70 - 100 * rig.rise; opacity: rig.over.during(0, 1.4) }
    ]

    Burst { at: 0.1; width: 380; height: 320; source: "Icons/sparkles"; color: "#ffd4e6"; count: 26; duration: 0.8; speed: 20; gravity: -120; life: 0.6; startSize: 76; endSize: 30 }
}
