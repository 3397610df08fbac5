import QtQuick
import Tessaran

SceneObject {
    id: connector
    property SceneObject from
    property SceneObject to
    name: "Road_Between"
    height: 10
    PathArtUI { target1: connector.from; target2: connector.to }
    Rectangle { anchors.fill: parent; radius: 5; color: Theme.goldLight; opacity: 0.7 }
}
