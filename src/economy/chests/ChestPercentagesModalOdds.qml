import QtQuick
import Tessaran

Row {
    property alias caption: captionLabel.text
    property alias figure: figureLabel
    property color tint

    spacing: 20
    Rectangle { width: 24; height: 24; radius: 12; y: 14; color: parent.tint }
    Label { id: captionLabel; width: 420; height: 52; valign: Text.AlignVCenter }
    Label { id: figureLabel; width: 220; height: 52; valign: Text.AlignVCenter; bold: true; align: Text.AlignRight }
}
