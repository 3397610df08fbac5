import QtQuick
import Tessaran

// One figure of the player's career.
Rectangle {
    id: row

    property alias icon: sign.icon
    property alias caption: caption.text
    readonly property alias figure: figure

    width: parent.width
    height: 100
    radius: 12
    color: Theme.well

    Glyph { id: sign; x: 20; y: 22; width: 56 }
    Label { id: caption; x: 96; width: figure.x - x - 10; height: row.height; valign: Text.AlignVCenter; maxLines: 1; fit: true }
    Heading { id: figure; x: row.width - width - 26; height: row.height; valign: Text.AlignVCenter; fontSize: 38 }
}
