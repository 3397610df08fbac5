import QtQuick
import Tessaran

// A purse is thumped down twice and spills.
EffectRig {
    id: rig
    name: "FX_Recruit_Brusk"
    bulge: 1 - 0.1 * (over.pulse(0.28, 0.45) + over.pulse(0.68, 0.85))
    timeline: [
        CardCue { rig: rig; time: 0.28; number: 1 },
        CardCue { rig: rig; time: 0.68; number: 2 }
    ]

    Shockwave { at: 0.28; color: "#e0a868"; reach: 200 }
    Shockwave { at: 0.68; color: "#e0a868" }
    RecruitBruskSpill { at: 0.28 }
    RecruitBruskSpill { at: 0.68; count: 20 }
    Prop { source: "Effects/swap-bag"; cy: -30 - 110 * rig.over.pulse(0.3, 0.68); scale: 1.9 - rig.over.gathering(0, 0.28) + 0.35 * rig.over.pulse(0.3, 0.68); opacity: rig.over.during(0, 1.3) }
}
