import QtQuick
import Tessaran

// The band on the felt that holds the five cards of the city or the HQ.
FeltItem {
    id: row

    property color tint
    // By slot, which count from the right.
    property var icons: []
    property var captions: []
    property color ink
    readonly property real pitch: 290

    width: 5 * pitch + 20
    height: 372

    Box {
        anchors { fill: parent; bottomMargin: row.captions.length > 0 ? -34 : 0 }
        radius: 24
        color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.26)
        border { width: 2; color: "#70a8894c" }
    }
    Repeater {
        model: row.icons

        CardWell {
            required property int index
            required property string modelData

            anchors { centerIn: parent; horizontalCenterOffset: (2 - index) * row.pitch }
            icon: modelData

            Text {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 10 }
                text: row.captions[parent.index] || ""
                textFormat: Text.PlainText
                color: row.ink
                font { family: Theme.titleFont; pixelSize: 28; bold: true }
            }
        }
    }
}
