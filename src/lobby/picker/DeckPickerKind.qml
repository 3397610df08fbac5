import QtQuick
import Tessaran

Page {
    id: kind
    property QtObject manager

    property alias hint: hint.text
    // The method that empties the row.
    property string clear
    readonly property alias row: row
    readonly property alias list: list

    Label { id: hint; y: 8; color: Theme.muted; fontSize: 22 }
    Button { name: "Button_Clear"; anchors.right: parent.right; width: 130; height: 46; text: "Clear"; fontSize: 22; Listener { target: manager; method: kind.clear } }
    Rectangle { y: 56; width: parent.width; height: 204; radius: Theme.radius; color: Theme.well }
    RowGroup { id: row; anchors.horizontalCenter: parent.horizontalCenter; y: 68; spacing: 10 }
    ScrollView {
        anchors { fill: parent; topMargin: 276; leftMargin: 12; rightMargin: -8 }

        GridGroup { id: list; width: parent.width; spacing: 10 }
    }
}
