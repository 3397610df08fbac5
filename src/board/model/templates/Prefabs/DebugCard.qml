import QtQuick
import Tessaran

// Every card of a match. CardTexture gives it its face and its name.
CardSurface {
    name: "DebugCard"
    tag: "GameSceneObject"
    back: "CardBacks/10000"
    pickable: true

    CardShadow {}
    // Overlays go here. It is flat, in the card's own 200 x 283 pixels.
    SceneObject { name: "Canvas"; anchors.fill: parent }

    Rectangle { anchors.fill: parent; radius: 10; visible: gestures?.hovered ?? false; color: "#14ffffff"; border { width: 3; color: "#b0fff4d0" } }

    CardTexture {}
    CardGestures { id: gestures }
}
