import QtQuick
import Tessaran

// Straight strokes that join `points`, in the item's own pixels.
SceneObject {
    id: line

    property var points: []
    property color color: "white"
    property real thickness: 4

    Repeater {
        model: Math.max(line.points.length - 1, 0)

        Rectangle {
            required property int index
            readonly property point from: line.points[index]
            readonly property point to: line.points[index + 1]

            x: from.x
            y: from.y - height / 2
            width: Math.hypot(to.x - from.x, to.y - from.y)
            height: line.thickness
            transformOrigin: Item.Left
            rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
            color: line.color
            antialiasing: true
        }
    }
}
