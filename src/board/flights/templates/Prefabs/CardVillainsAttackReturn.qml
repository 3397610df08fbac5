import QtQuick
import Tessaran

// Back to where the rig was put.
CardRig {
    id: rig
    name: "CardVillainsAttackReturn"
    path: [[0, start], [0.45, worldPosition]]
}
