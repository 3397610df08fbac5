import QtQuick
import Tessaran

Rectangle {
    id: row

    property alias title: title.text
    property int each: 1
    readonly property ScoreLine line: ScoreLine { staticText: title; valueText: count; modText: penalty }

    width: parent.width
    height: 62
    radius: 10
    color: Theme.well

    Label { id: title; x: 20; anchors.verticalCenter: parent.verticalCenter }
    Label { x: 470; anchors.verticalCenter: parent.verticalCenter; text: "-" + row.each + " each"; fontSize: 22; color: Theme.muted }
    Label { id: count; x: 720; anchors.verticalCenter: parent.verticalCenter; rich: true; bold: true }
    Label { id: penalty; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } bold: true; color: Theme.bad }
}
