import QtQuick
import Tessaran

// The look of the hand strip and the played strip: six cells at full size, then smaller ones, then scrolling.
SceneObject {
    id: strip

    property alias row: cells
    property alias scroller: view
    property alias cell: cellTemplate
    property bool fromTheRight: false
    property string emptyText
    property real shrink: 1
    readonly property real pitch: 224
    readonly property real cardScale: 1.04
    // The strip's left edge is that of six cards, and fewer are centred by moving it.
    readonly property vector2d minMaxPos: Qt.vector2d(0, 2.5 * pitch)

    active: false
    x: (parent.width - 6 * pitch) / 2
    y: MatchLayout.piles.y + (MatchLayout.piles.height - height) / 2
    width: 6 * pitch
    height: 390

    Component { id: cellTemplate; SceneObject { width: strip.pitch * strip.shrink; height: 374 } }

    Plate {
        anchors { fill: view; margins: -10 }
        visible: cells.width > 0
        opacity: 0.92
    }
    ScrollView {
        id: view
        horizontal: true
        width: Math.min(cells.width, parent.width)
        height: parent.height

        RowGroup {
            id: cells
            height: 374
            spacing: 0
            Component.onCompleted: holder.layoutDirection = strip.fromTheRight ? Qt.RightToLeft : Qt.LeftToRight
        }
    }
    Label {
        decoration: true
        anchors { horizontalCenter: parent.left; verticalCenter: parent.verticalCenter }
        visible: cells.width === 0
        text: strip.emptyText
        outlined: true
        fontSize: Theme.heading
    }
}
