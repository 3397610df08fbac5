import QtQuick
import Tessaran

// The pivot is at the card's lower corner.
StageObject {
    id: rig
    name: "TiltForBystander"

    ClipPlayer {
        Clip {
            Track { target: pivot; property: "angles"; keys: [[0, [0, 0, 0]], [0.16, [0, -13, 0]], [0.28, [0, -11, 0]], [0.48, [0, 0, 0]]] }
        }
    }
    StageObject { id: pivot; name: "Pivot"; localPosition: Qt.vector3d(-1.18, 0, 1.672) }
}
