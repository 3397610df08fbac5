import QtQuick
import Tessaran

// A shelf of one kind of chest, in its four rarities. A rarity the player has none of stays a dim outline.
SceneObject {
    id: group
    width: 1080
    height: 300

    component RarityCell: ButtonBase {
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
    // What stands in a rarity's place while it is closed.
    component EmptyCell: Item {
        property alias picture: nullPicture
        property alias rarityName: emptyLabel.text

        width: 250
        height: 280

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 2; color: Theme.line } }
        Picture { id: nullPicture; name: "Image_Chest_Null"; x: 25; y: 10; width: 200; height: 200; opacity: 0.18 }
        Label { id: emptyLabel; y: 238; x: 10; width: parent.width - 20; centered: true; fontSize: 18; color: Theme.muted; opacity: 0.6; maxLines: 1; fit: true }
    }

    InventoryChestGroup {
        rarities: rarities
        cells: [common.cellComponent, uncommon.cellComponent, rare.cellComponent, ultraRare.cellComponent]
        images: [common.picture, uncommon.picture, rare.picture, ultraRare.picture]
        nullImages: [commonNull.picture, uncommonNull.picture, rareNull.picture, ultraRareNull.picture]
    }
    States { id: rarities; fromChildren: true }
    // Unnamed, so that the rarities' machine leaves it alone.
    SceneObject {
        width: group.width
        height: 280

        Row {
            spacing: 14
            EmptyCell { id: commonNull; rarityName: "Common" }
            EmptyCell { id: uncommonNull; rarityName: "Uncommon" }
            EmptyCell { id: rareNull; rarityName: "Rare" }
            EmptyCell { id: ultraRareNull; rarityName: "Ultra rare" }
        }
    }
    // Each rarity keeps its place, over its outline, whichever of them the player has.
    SceneObject { name: "common"; x: 0; width: 250; height: 280; RarityCell { id: common; name: "Chest_Common"; rarityName: "Common" } }
    SceneObject { name: "uncommon"; x: 264; width: 250; height: 280; RarityCell { id: uncommon; name: "Chest_Uncommon"; rarityName: "Uncommon" } }
    SceneObject { name: "rare"; x: 528; width: 250; height: 280; RarityCell { id: rare; name: "Chest_Rare"; rarityName: "Rare" } }
    SceneObject { name: "ultrarare"; x: 792; width: 250; height: 280; RarityCell { id: ultraRare; name: "Chest_UltraRare"; rarityName: "Ultra rare" } }
}
