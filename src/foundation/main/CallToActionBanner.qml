import QtQuick
import Tessaran

Button {
    property alias picture: picture.source
    property alias title: heading.text
    property alias body: body.text

    anchors.fill: parent

    Picture { id: picture; x: 12; y: 12; width: parent.width - 24; height: 290; fit: "cover"; radius: 8 }
    Heading { id: heading; x: 26; y: 320; width: parent.width - 52; maxLines: 1; fit: true }
    Label { id: body; x: 26; y: 372; width: parent.width - 52; height: parent.height - y - 14; fontSize: 24; fit: true }
}
