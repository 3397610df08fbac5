import QtQuick
import Tessaran

// The hero steps forward and back.
CardRig {
    id: rig
    name: "CardRecruit"
    variants: [0, 1, 2, 3, 4, 5]
    path: [[0, start], [0.16, shifted(lifted(start, 2.2), 0, 0, -0.2)], [0.36, start]]
}
