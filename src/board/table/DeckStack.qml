import QtQuick
import Tessaran

// A face-down deck: the edges of a few cards under its top one.
SceneObject {
    id: stack

    property alias back: top.source
    readonly property alias topCard: top

    anchors.fill: parent

    Repeater {
        model: [12, 8, 4]

        Box {
            required property int modelData

            x: modelData / 2
            y: modelData
            width: stack.width
            height: stack.height
            radius: 13
            color: "#171322"
            border { width: 2; color: "#6f5c38" }
        }
    }
    Picture { id: top; anchors.fill: parent; fit: "stretch"; source: "CardBacks/10000" }
}
