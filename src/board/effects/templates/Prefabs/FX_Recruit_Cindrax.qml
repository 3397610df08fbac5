import QtQuick
import Tessaran

// A glowing cage drops over the card and is locked.
EffectRig {
    id: rig
    name: "FX_Recruit_Cindrax"
    jolt: 0.1 * over.shudder(0.3, 0.5)
    bulge: 1 - 0.22 * (over.settling(0.2, 0.35) - over.settling(1.1, 1.35))
    timeline: [
        CardCue { rig: rig; time: 0.3; number: 1 },
        CardCue { rig: rig; time: 0.72; number: 2 }
    ]
    underArt: Flash { at: 0.25; color: "#ff5a14"; size: 660; life: 1.1 }

    Prop { source: "Effects/bird-cage"; fit: "stretch"; width: 360; height: 440; cy: -25 - 380 * (1 - rig.over.gathering(0, 0.3)); opacity: rig.over.during(0, 1.35) }
    Burst { at: 0.3; width: 300; cy: 170; color: "#ffc060"; endColor: "#e03010"; count: 44; spread: 170; speed: 600; gravity: 900; life: 0.7; startSize: 24 }
    Prop { source: "Effects/padlock"; width: 130; cy: 70; scale: 2.4 - 1.4 * rig.over.gathering(0.55, 0.72); opacity: rig.over.during(0.55, 1.35) }
    Shockwave { at: 0.72; y: 70; color: Theme.goldLight; reach: 170 }
}
