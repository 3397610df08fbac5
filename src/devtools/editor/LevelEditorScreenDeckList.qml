import QtQuick
import Tessaran

SceneObject {
    property alias cells: cells

    anchors.fill: parent

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
    ScrollView {
        anchors { fill: parent; margins: 12 }
        emptyText: "No cards yet: search for one, and add it."

        ColumnGroup { id: cells; width: parent.width; spacing: 8 }
    }
}
