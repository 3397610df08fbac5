import QtQuick
import Tessaran

ButtonBase {
    id: door
    property alias picture: art.source
    property alias title: caption.text
    property alias blurb: detail.text

    width: 410
    height: 720
    easedScale: pressed ? 0.97 : hovered ? 1.02 : 1

    Plate { anchors.fill: parent }
    Picture { id: art; x: 20; y: 20; width: parent.width - 40; height: 478; fit: "cover"; radius: Theme.radius }
    Heading { id: caption; y: 520; width: parent.width; centered: true; fontSize: 40 }
    Label { id: detail; x: 28; y: 586; width: parent.width - 56; height: 110; centered: true; fontSize: 22; color: Theme.muted }
}
