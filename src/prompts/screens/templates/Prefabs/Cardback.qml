import QtQuick
import Tessaran

// A tactic, face down.
Surface {
    name: "Cardback"
    tag: "GameSceneObject"
    source: "CardBacks/10000"
    halfTurned: true
    radius: 10
    pickable: true

    CardShadow {}
    SceneObject { name: "Canvas"; anchors.fill: parent }
}
