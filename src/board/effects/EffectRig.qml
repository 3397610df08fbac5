import QtQuick
import Tessaran

// The rig of an attack or recruit effect. What it declares is drawn on `over`, a sheet just above the card, which
// measures about 236 × 334 there.
//
// At the fastest setting the step ends after 1.25 seconds of the clip, and at none does it last the full three.
CardRig {
    id: rig

    default property alias art: over.data
    property alias underArt: under.data
    readonly property alias over: over
    // What becomes of the card: a jolt sideways in units, a turn in degrees, a factor on its size.
    property real jolt
    property real rise
    property real twist
    property real bulge: 1
    // From 0 to 1 as a beaten card passes away.
    property real defeat
    readonly property real gone: spared ? 0 : defeat

    duration: 3
    turn: []
    pivot.localPosition: Qt.vector3d(jolt, 0, rise)
    pivot.angles: Qt.vector3d(0, 180 + twist, 0)
    pivot.zoom: bulge
    pivot.fade: 1 - gone

    EffectLayer { id: under; localPosition: Qt.vector3d(0, -0.05, 0); time: rig.time }
    EffectLayer { id: over; localPosition: Qt.vector3d(0, 0.05, 0); time: rig.time }
}
