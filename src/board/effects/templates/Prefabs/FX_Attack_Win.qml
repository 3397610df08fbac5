import QtQuick
import Tessaran

// The mastermind is rocked by blasts and bursts into gold.
EffectRig {
    id: rig
    name: "FX_Attack_Win"
    jolt: 0.14 * (over.shudder(0.2, 0.25) - over.shudder(0.45, 0.25) + over.shudder(0.7, 0.3))
    twist: 40 * jolt
    bulge: 1 + 0.3 * over.gathering(0.7, 1.1)
    pivot.fade: 1 - over.span(1, 1.15)
    timeline: [
        CardCue { rig: rig; time: 0.2; number: 1 },
        CardCue { rig: rig; time: 0.45; number: 2 },
        CardCue { rig: rig; time: 0.7; number: 3 },
        CardCue { rig: rig; time: 1; number: 4 }
    ]

    Prop { source: "Icons/cracked-glass"; color: "#ffe2a0"; additive: true; width: 220; height: 310; fit: "stretch"; scale: rig.bulge; opacity: 0.8 * (rig.over.span(0.2, 1) - rig.over.span(1, 1.1)) }
    AttackWinBlast { at: 0.2; cx: -60; cy: -90 }
    AttackWinBlast { at: 0.45; cx: 70; cy: 20 }
    AttackWinBlast { at: 0.7; cx: -40; cy: 100 }
    Flash { at: 0.95; color: "#fff0c0"; size: 1000; life: 0.7 }
    Shockwave { at: 1; color: Theme.goldLight; reach: 700; life: 0.8 }
    Shockwave { at: 1.12; color: Theme.gold; reach: 520; life: 0.8 }
    Burst { at: 1; color: "#ffd870"; count: 70; speed: 1500; drag: 3; stretch: 5; life: 0.8; startSize: 24 }
    Burst { at: 1; source: "Icons/round-star"; color: Theme.goldLight; additive: false; count: 50; speed: 1100; drag: 2.5; gravity: 240; spin: 300; variety: 0.7; life: 1.7; startSize: 56; endSize: 30 }
}
