import QtQuick
import Tessaran

// It has no clip: each hit pushes the card, which springs back.
StageObject {
    id: rig
    name: "CardAttackSuccess"

    // A push of `force` at `offset` from the card's centre.
    function push(force: vector3d, offset: vector3d) {
        recoil.shift = force.times(0.004)
        recoil.twist = (offset.z * force.x - offset.x * force.z) * 0.08
        spring.Play()
    }

    ClipPlayer {
        id: spring

        Clip {
            id: recoil

            property vector3d shift
            property real twist

            Track { target: pivot; property: "localPosition"; keys: [[0, recoil.shift], [0.25, [0, 0, 0]]] }
            Track { target: pivot; property: "angles"; keys: [[0, [0, 180 + recoil.twist, 0]], [0.25, [0, 180, 0]]] }
        }
    }
    StageObject { id: pivot; name: "Parent"; angles: Qt.vector3d(0, 180, 0) }
}
