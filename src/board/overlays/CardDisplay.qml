import QtQuick
import Tessaran

// The root of a display on a card: the card's face, 200 × 283 pixels. On the table that is about two thirds the size.
SceneObject {
    // Where a counter's badge sits: on the lower corners of the picture, clear of the title and of the rules text.
    readonly property int counterY: 106

    anchors.fill: parent
}
