import QtQuick
import Tessaran

// Lies under whoever stands in its place, and shows round them.
StageObject {
    name: "Dark Portal"

    StageObject {
        localPosition: Qt.vector3d(0, -0.15, 0)
        width: 216
        height: 300

        Rectangle { anchors.fill: parent; radius: 16; color: "#1c0b33" }
        Halo { color: "#9a4dff"; reach: 40; radius: 16 }
        Glyph { anchors.centerIn: parent; width: 200; icon: "vortex"; color: "#b583ff" }
    }
    StageObject {
        localPosition: Qt.vector3d(-0.95, 0.05, 1.35)
        width: 72
        height: width

        Plate { anchors.fill: parent; radius: width / 2; topColor: Theme.magic; bottomColor: "#1c0b33" }
        Glyph { anchors.centerIn: parent; width: 54; icon: "vortex"; color: Theme.paper }
    }
}
