import QtQuick
import Tessaran

// A shelf of one kind of chest, in its four rarities. A rarity the player has none of stays a dim outline.
SceneObject {
    id: group
    width: 1080
    height: 300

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
            InventoryChestGroupEmptyCell { id: commonNull; rarityName: "Common" }
            InventoryChestGroupEmptyCell { id: uncommonNull; rarityName: "Uncommon" }
            InventoryChestGroupEmptyCell { id: rareNull; rarityName: "Rare" }
            InventoryChestGroupEmptyCell { id: ultraRareNull; rarityName: "Ultra rare" }
        }
    }
    // Each rarity keeps its place, over its outline, whichever of them the player has.
    SceneObject { name: "common"; x: 0; width: 250; height: 280; InventoryChestGroupRarityCell { id: common; name: "Chest_Common"; rarityName: "Common" } }
    SceneObject { name: "uncommon"; x: 264; width: 250; height: 280; InventoryChestGroupRarityCell { id: uncommon; name: "Chest_Uncommon"; rarityName: "Uncommon" } }
    SceneObject { name: "rare"; x: 528; width: 250; height: 280; InventoryChestGroupRarityCell { id: rare; name: "Chest_Rare"; rarityName: "Rare" } }
    SceneObject { name: "ultrarare"; x: 792; width: 250; height: 280; InventoryChestGroupRarityCell { id: ultraRare; name: "Chest_UltraRare"; rarityName: "Ultra rare" } }
}
