import QtQuick
import Tessaran

SceneObject {
    property alias icon: glyph.icon
    property alias color: disc.color

    z: 2
    x: parent.width - width
    width: 42
    height: width
    active: false

    Rectangle { id: disc; anchors.fill: parent; radius: width / 2; border { width: 2; color: Theme.paper } }
    Glyph { id: glyph; anchors.centerIn: parent; width: 26; color: "white" }
}
