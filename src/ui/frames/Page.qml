import QtQuick
import Tessaran

// Fills its parent, and eases in whenever it is shown.
SceneObject {
    id: page

    anchors.fill: parent
    onAppeared: easeIn.restart()

    NumberAnimation { id: easeIn; target: page; property: "opacity"; from: 0.05; to: 1; duration: Theme.ease; easing.type: Easing.OutQuad }
}
