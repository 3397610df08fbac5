import QtQuick
import Tessaran

// A face of the set, round, with its name below.
Column {
    property alias source: face.source
    property alias caption: caption.text

    width: 156
    spacing: 8
    Picture { id: face; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; radius: 70 }
    Label { id: caption; width: parent.width; centered: true; fontSize: 20; bold: true; maxLines: 1; fit: true }
}
