import QtQuick
import Tessaran

// A centred window with a title. What is declared in it goes into its body, below the title.
SceneObject {
    id: dialog

    default property alias content: body.data
    property alias title: heading.text
    // The title, for code that sets it.
    readonly property alias titleLabel: heading
    readonly property alias body: body
    // Items for the window's frame, such as a close button.
    property alias trim: trim.data
    // False for a window without a title, whose body then reaches up to the frame's margin.
    property bool titled: true

    anchors.centerIn: parent
    width: 1000
    height: 640
    blocking: true
    onAppeared: pop.restart()

    children: [
        Plate {
            anchors.fill: parent

            ParallelAnimation {
                id: pop
                NumberAnimation { target: dialog; property: "opacity"; from: 0.05; to: 1; duration: Theme.quick }
                NumberAnimation { target: dialog; property: "scale"; from: 0.96; to: 1; duration: Theme.ease; easing.type: Easing.OutQuad }
            }
        },
        Heading {
            id: heading
            name: "Text_Title"
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 96; rightMargin: 96; topMargin: 24 }
            height: 60
            fontSize: 40
            centered: true
            fit: true
            maxLines: 1
        },
        Rectangle { x: Theme.margin; y: 94; width: parent.width - 2 * x; height: 2; color: Theme.line; visible: dialog.titled && heading.text !== "" },
        Item { id: body; anchors { fill: parent; margins: Theme.margin; topMargin: dialog.titled ? 120 : Theme.margin } },
        Item { id: trim; anchors.fill: parent }
    ]
}
