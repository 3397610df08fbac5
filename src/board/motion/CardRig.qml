import QtQuick
import Tessaran

// Carries a card through one clip. A rig gives the keys of `path`, `turn`, `swell` and `fading`, and adds cues to
// `timeline`. Time the client's steps by the fastest setting, at which most last one second of a clip.
CardRigBase {
    id: rig

    // The clip is named after the rig.
    property alias variants: clip.variants
    readonly property alias variant: clip.variant
    property alias duration: clip.duration
    property alias timeline: clip.nested
    property alias path: pathTrack.keys
    property alias turn: turnTrack.keys
    property alias swell: swellTrack.keys
    property alias fading: fadeTrack.keys
    readonly property alias pivot: pivot
    readonly property alias relay: relay
    readonly property alias time: player.time

    readonly property int slot: variant === "Mastermind" ? 5 : Number(variant) || 0
    readonly property vector3d faceUp: Qt.vector3d(0, 180, 0)
    readonly property vector3d faceDown: Qt.vector3d(0, 180, 180)
    // Where a card is held up for all to read.
    readonly property vector3d showcase: Qt.vector3d(0, 8.45, 0)
    readonly property vector3d villainDeck: placeOf("villainDeckSlot")
    readonly property vector3d discardPile: placeOf("discardSlot")

    // Space 5 is the mastermind's and 6 the scheme's.
    function citySpace(i) { return placeOf(i === 6 ? "schemeSlot" : i === 5 ? "mastermindSlot" : "citySlots", i) }
    function hqSpace(i) { return placeOf("hqSlots", i) }
    function shifted(point, x, y, z) { return point.plus(Qt.vector3d(x, y, z)) }
    // Nearer to the eye by `height`, yet at the same spot of the screen.
    function lifted(point, height) { return point.plus(Qt.vector3d(0, 15, 0).minus(point).times(height / (15 - point.y))) }
    function halfway(from, to, height) { return lifted(from.plus(to).times(0.5), height) }

    // The path is in the world, so it holds wherever the rig is put.
    onMoved: player.Sample()

    AnimationEvent { id: relay }
    ClipPlayer {
        id: player

        Clip {
            id: clip
            name: rig.name

            Track { id: pathTrack; target: pivot; property: "worldPosition" }
            Track { id: turnTrack; target: pivot; property: "angles"; keys: [[0, rig.startAngles], [0.25, rig.faceUp]] }
            Track { id: swellTrack; target: pivot; property: "zoom" }
            Track { id: fadeTrack; target: pivot; property: "fade" }
        }
    }
    StageObject {
        id: pivot
        name: "Parent"
        angles: rig.faceUp

        SleeveCover { zoom: rig.cardScale }
    }
}
