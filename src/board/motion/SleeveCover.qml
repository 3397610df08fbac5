import QtQuick
import Tessaran

// Lies just behind a card in a rig, and so covers its plain back with a player's sleeve.
Surface {
    name: "CARDBACK"
    halfTurned: true
    radius: 10
    localPosition: Qt.vector3d(0, -0.005, 0)
    angles: Qt.vector3d(0, 0, 180)
}
