import QtQuick
import Tessaran

// The root of a display on a card: the card's face, 200 × 283 pixels. On the table that is about two thirds the size.
SceneObject {
    anchors.fill: parent
}
