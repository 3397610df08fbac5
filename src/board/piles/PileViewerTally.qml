import QtQuick
import Tessaran

RowGroup {
    property alias icon: sign.icon
    property alias caption: caption.text
    readonly property alias label: value

    spacing: 10

    Glyph { id: sign; width: 34 }
    Label { id: caption; color: Theme.muted; fontSize: 24 }
    Label { id: value; text: "0"; bold: true; fontSize: 24 }
}
