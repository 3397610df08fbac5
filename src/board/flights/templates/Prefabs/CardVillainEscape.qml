import QtQuick
import Tessaran

// The villain rears up, is seen for a moment, and bolts off the far end of the city.
CardRig {
    id: rig
    name: "CardVillainEscape"
    variants: [0, 1, 2, 3, 4]
    path: [[0, start], [0.3, lifted(start, 5)], [0.5, shifted(lifted(start, 5.3), 0.6, 0, 0)], [1, [-13, 5, 3.4], "easeIn"]]
    turn: [[0, startAngles], [0.5, [0, 190, 0]], [0.75, [0, 160, 20]]]
    fading: [[0.85, 1], [1, 0]]
    timeline: [
        CardCue { rig: rig; time: 0.45; number: 1 },
        CardCue { rig: rig; time: 0.55; number: 2 }
    ]
}
