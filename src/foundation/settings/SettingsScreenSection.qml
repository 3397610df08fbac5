import QtQuick
import Tessaran

Panel {
    default property alias rows: column.data
    property alias title: heading.text

    width: (parent.width - 2 * 28) / 3
    height: parent.height

    children: Column {
        id: column
        anchors { fill: parent; margins: 32 }
        spacing: 22

        Heading { id: heading }
    }
}
