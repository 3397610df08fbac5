import QtQuick
import Tessaran

// Its first child carries the card, which starts face down.
StageObject {
    id: rig
    name: "CardDrawFlip"

    LerpPosition {}
    ClipPlayer {
        Clip {
            name: "cardflip"

            Track { target: pivot; property: "angles"; keys: [[0, [0, 180, 180]], [1, [0, 180, 0]]] }
            Track { target: pivot; property: "localPosition"; keys: [[0, [0, 0, 0]], [0.5, [0, 2, 0]], [1, [0, 0, 0]]] }
        }
    }
    StageObject {
        id: pivot
        angles: Qt.vector3d(0, 180, 180)

        SleeveCover {}
    }
}
