import QtQuick
import Tessaran

ButtonBase {
    id: packButton
    property alias picture: packArt.source
    property alias caption: captionLabel.text
    property alias countLabel: count
    property string packType

    width: 360
    height: 520
    easedScale: pressed ? 0.96 : hovered ? 1.03 : 1

    Picture { id: packArt; anchors.horizontalCenter: parent.horizontalCenter; width: 300; height: 420 }
    Heading { id: captionLabel; y: 430; width: parent.width; centered: true; fontSize: 32 }
    Label { id: count; anchors { right: packArt.right; top: packArt.top; margins: 10 } bold: true; fontSize: 44; color: Theme.goldLight; outlined: true }
    Listener { call: "Inventory.OpenPacks"; argument: packButton.packType }
}
