import QtQuick
import Tessaran

// The cells of one pile, in rows that are centred as a block.
GridGroup {
    // From one cell to the next; set for the shape of the screen.
    property size pitch: Qt.size(216, 230)

    anchors.horizontalCenter: parent.horizontalCenter
    width: Math.max(1, Math.floor(parent.width / pitch.width)) * pitch.width
    spacing: 0
}
