import QtQuick
import Tessaran

ButtonBase {
    id: offer
    property int rarity

    property alias picture: chestPicture
    property alias costText: costLabel
    property alias nameText: nameLabel
    property alias amountText: amountLabel

    name: "button_" + rarity
    width: 262
    height: 230
    scale: pressed ? 0.96 : 1

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
    Picture { id: chestPicture; name: "Image_Chest_" + offer.rarity; x: 51; y: 6; width: 160; height: 136 }
    Label { id: amountLabel; name: "bundleAmountText_" + offer.rarity; anchors { right: parent.right; top: parent.top; margins: 12 } bold: true; fontSize: 26; color: Theme.goldLight; outlined: true }
    Label { id: nameLabel; name: "bundleNameText_" + offer.rarity; x: 12; y: 142; width: parent.width - 24; height: 30; centered: true; fontSize: 19; color: Theme.muted; maxLines: 1; fit: true }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        spacing: 8
        Glyph { width: 34; icon: "gold-bar"; color: Theme.goldLight }
        Label { id: costLabel; name: "cost_" + offer.rarity; bold: true; fontSize: 28 }
    }
}
