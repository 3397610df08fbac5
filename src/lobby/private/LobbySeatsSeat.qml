import QtQuick
import Tessaran

SceneObject {
    property var seatGroup

    width: seatGroup.width
    height: 108

    States { linkedTo: seatGroup.links; fromChildren: true; initial: "Open" }

    SceneObject {
        name: "Open"
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 2; color: Theme.line } }
        Glyph { x: 30; anchors.verticalCenter: parent.verticalCenter; width: 56; icon: "wooden-chair"; color: Theme.line }
        Label { x: 120; anchors.verticalCenter: parent.verticalCenter; text: "Open seat"; color: Theme.muted }
    }
    Page {
        name: "Player"

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.line; opacity: 0.7 }
        Portrait { name: "Image_Avatar"; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 84; round: true }
        Label { name: "TMP_name"; anchors { fill: parent; leftMargin: 120; rightMargin: 16 } fontSize: 32; bold: true; valign: Text.AlignVCenter; fit: true; maxLines: 1 }
    }
}
