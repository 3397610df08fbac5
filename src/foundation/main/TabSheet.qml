import QtQuick
import Tessaran

Panel {
    property alias title: heading.text
    readonly property alias close: close
    // Anchor the tab's content to this.
    readonly property alias area: area

    anchors.fill: parent

    Heading { id: heading; x: 28; anchors.verticalCenter: close.verticalCenter }
    Button { id: close; name: "Button_CloseTab"; anchors { right: parent.right; top: parent.top; margins: 16 } width: 56; height: 56; icon: "cross-mark" }
    Item { id: area; anchors { fill: parent; margins: Theme.gap; topMargin: 88 } }
}
