import QtQuick
import Tessaran

// A dragon leans in and breathes twice on the card.
EffectRig {
    id: rig

    // -1 puts the dragon to the left of the card, 1 to its right.
    property int side: -1

    jolt: 0.08 * (over.shudder(0.35, 0.3) + over.shudder(0.8, 0.4))
    defeat: over.span(0.85, 1.25)
    bulge: 1 - 0.15 * gone
    timeline: [
        CardCue { rig: rig; time: 0.2; number: 1 },
        CardCue { rig: rig; time: 0.65; number: 2 }
    ]

    Flash { at: 0.3; color: "#ff5a14"; size: 600; life: 1.2 }
    Prop {
        source: "Effects/dragon-head"
        cx: rig.side * (400 - 100 * rig.over.settling(0, 0.2) + 25 * rig.over.pulse(0.45, 0.7))
        transform: Scale { origin.x: 130; xScale: -rig.side }
        opacity: rig.over.during(0, 1.35)
    }
    DragonFireBreath { effectRig: rig; at: 0.2 }
    DragonFireBreath { effectRig: rig; at: 0.65; count: 100; duration: 0.4; spread: 55 }
    Burst { at: 0.75; width: 190; height: 240; source: "Icons/flame"; color: "#ff9a30"; endColor: "#a01808"; count: 22; duration: 0.6; direction: 0; spread: 20; speed: 160; life: 0.6; startSize: 100; endSize: 40 }
    Burst { at: 1; width: 200; height: 280; color: "#ffb060"; count: 30; duration: 0.5; speed: 50; gravity: -200; life: 0.9; startSize: 16 }
}
