import QtQuick
import Tessaran

// Declare one child in it, usually a group with `width: parent.width`; code adds the cells to that child.
ScrollViewBase {
    id: view

    default property alias content: inside.data
    // Says why the list is empty, while it is.
    property string emptyText
    readonly property Item body: inside.children.length > 0 ? inside.children[0] : null
    readonly property real length: !body ? 0 : horizontal ? body.width : body.height

    flickable: flick

    children: [
        Flickable {
            id: flick
            anchors { fill: parent; rightMargin: view.horizontal ? 0 : 16; bottomMargin: view.horizontal ? 16 : 0 }
            clip: true
            contentWidth: view.horizontal ? view.length : width
            contentHeight: view.horizontal ? height : view.length
            flickableDirection: view.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            onContentXChanged: view.NoteScrolled()
            onContentYChanged: view.NoteScrolled()
            onDraggingChanged: view.NoteDragging(dragging)

            Item { id: inside; width: flick.width; height: flick.height }
        },
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: undefined
            onWheel: wheel => view.TurnWheel((wheel.angleDelta.y || wheel.angleDelta.x) / 120)
        },
        Rectangle {
            readonly property real shown: view.horizontal ? flick.visibleArea.widthRatio : flick.visibleArea.heightRatio
            readonly property real track: view.horizontal ? view.width : view.height
            readonly property real span: Math.max(40, shown * track)
            readonly property real start: view.horizontal ? flick.visibleArea.xPosition : flick.visibleArea.yPosition
            readonly property real along: shown < 1 ? start / (1 - shown) * (track - span) : 0

            visible: shown < 0.999 && view.length > 0
            x: view.horizontal ? along : view.width - width
            y: view.horizontal ? view.height - height : along
            width: view.horizontal ? span : 8
            height: view.horizontal ? 8 : span
            radius: 4
            color: Theme.edge
        },
        Label {
            decoration: true
            anchors { fill: parent; margins: Theme.gap }
            visible: view.emptyText !== "" && view.length < 1
            text: view.emptyText
            color: Theme.muted
            centered: true
        }
    ]
}
