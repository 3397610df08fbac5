import QtQuick
import Tessaran

// Covers a round cell of an older list whose item is not owned.
SceneObject {
    width: 160
    height: 160

    SceneObject { width: 48; height: 48; Glyph { anchors.fill: parent; icon: "padlock" } }
    Rectangle { z: -1; anchors.fill: parent; radius: width / 2; color: "#a0070812" }
}
