import QtQuick
import Tessaran

ButtonBase {
    id: cell
    property alias picture: chestPicture
    property alias cellComponent: inventoryCell
    property alias rarityName: rarityLabel.text

    width: 250
    height: 280
    scale: pressed ? 0.96 : 1

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
    Picture { id: chestPicture; name: "Image_Chest"; x: 25; y: 10; width: 200; height: 200 }
    Label { id: kindLabel; y: 206; x: 10; width: parent.width - 20; centered: true; fontSize: 22; maxLines: 1; fit: true }
    Label { id: rarityLabel; y: 238; x: 10; width: parent.width - 20; centered: true; fontSize: 18; color: Theme.muted; maxLines: 1; fit: true }
    Label { id: countLabel; anchors { right: parent.right; top: parent.top; margins: 12 } bold: true; fontSize: 28; color: Theme.goldLight; outlined: true }
    ChestCellInventory { id: inventoryCell; chestNameText: kindLabel; amountText: countLabel; button: cell }
}
