import QtQuick
import Tessaran

// Covers a square cell of an older list whose item is not owned.
SceneObject {
    width: 200
    height: 280

    SceneObject { width: 56; height: 56; Glyph { anchors.fill: parent; icon: "padlock" } }
    Rectangle { z: -1; anchors.fill: parent; radius: Theme.radius; color: "#a0070812" }
}
