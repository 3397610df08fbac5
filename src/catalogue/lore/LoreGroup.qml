import QtQuick
import Tessaran

// A heading and its portraits in the Library's list. ButtonManager_Lore places both and fills the area.
Item {
    id: group

    property string title
    readonly property alias heading: heading
    readonly property alias cells: cells
    readonly property alias grid: grid
    readonly property bool empty: cells.height === 0

    width: parent.width

    Heading {
        id: heading
        name: group.title + "Label"
        height: 48
        text: group.title
        fontSize: 28
        valign: Text.AlignVCenter
        color: group.empty ? Theme.muted : Theme.gold
    }
    Rectangle {
        anchors { left: heading.right; right: group.empty ? none.left : parent.right; margins: 12 }
        anchors.verticalCenter: heading.verticalCenter
        height: 2
        color: Theme.line
    }
    Text {
        id: none
        anchors { right: parent.right; rightMargin: 12; verticalCenter: heading.verticalCenter }
        visible: group.empty
        text: "none in this set"
        textFormat: Text.PlainText
        color: Theme.muted
        font { family: Theme.textFont; pixelSize: Theme.small }
    }
    SceneObject {
        id: cells
        name: group.title + "Container"
        width: parent.width
        holder: grid

        Flow { id: grid; x: spacing / 2; width: parent.width - spacing; spacing: 18 }
    }
}
