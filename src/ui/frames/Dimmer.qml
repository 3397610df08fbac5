import QtQuick
import Tessaran

// Darkens what lies behind, and keeps the pointer from it.
SceneObject {
    anchors.fill: parent
    blocking: true

    Rectangle { anchors.fill: parent; color: Theme.dimmer }
}
