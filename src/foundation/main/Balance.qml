import QtQuick
import Tessaran

Plate {
    property alias icon: glyph.icon
    property alias tint: glyph.color
    readonly property alias amount: amount

    width: 180
    height: 62
    radius: height / 2

    Icon { id: glyph; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 40 }
    Label { id: amount; anchors { fill: parent; leftMargin: 60; rightMargin: 18 } bold: true; centered: true; maxLines: 1; fit: true }
}
