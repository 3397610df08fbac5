import QtQuick
import Tessaran

// The local player's deck, out of sight until cards are shown from it.
StageObject {
    id: rig

    readonly property alias relay: relay
    readonly property vector3d away: Qt.vector3d(0, 0, -4)

    name: "CardPlayerDeck"
    localPosition: Qt.vector3d(0, 5.5, -3.9)

    CardPlayerDeck {}
    AnimationEvent { id: relay }
    ClipPlayer {
        Clip {
            name: "CardPlayerDeck_0"

            Track { target: stack; property: "localPosition"; keys: [[0, rig.away], [0.35, [0, 0, 0], "easeOut"]] }
            Track { target: stack; property: "fade"; keys: [[0, 0], [0.15, 1]] }
            CardCue { rig: rig; time: 0.35; number: 0 }
        }
        Clip {
            name: "CardPlayerDeck_1"

            Track { target: stack; property: "localPosition"; keys: [[0, null], [0.3, rig.away, "easeIn"]] }
            Track { target: stack; property: "fade"; keys: [[0.15, null], [0.3, 0]] }
            CardCue { rig: rig; time: 0.3; number: 1 }
        }
    }
    StageObject {
        id: stack
        name: "Parent"
        localPosition: rig.away
        angles: Qt.vector3d(0, 180, 180)
        fade: 0

        SleeveCover { localPosition: Qt.vector3d(0.08, 0.02, 0.08) }
        SleeveCover { localPosition: Qt.vector3d(0.04, 0.01, 0.04) }
        SleeveCover {}
    }
}
