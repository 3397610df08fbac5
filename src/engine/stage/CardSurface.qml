import QtQuick
import Tessaran

// A card-shaped surface with a back: upright and face up at angles (0, 180, 0), face down at (0, 180, 180).
Surface {
    id: card

    property alias back: reverse.source

    halfTurned: true
    radius: 10

    Surface {
        id: reverse
        name: "Back"
        width: card.width
        height: card.height
        halfTurned: true
        radius: card.radius
        angles: Qt.vector3d(0, 0, 180)
    }
}
