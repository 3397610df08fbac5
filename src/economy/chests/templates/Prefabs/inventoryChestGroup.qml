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
    // Unnamed, so that the rarities' machine leaves it alone. An outline shows only while its rarity's place is empty:
    // under a chest it would be a second name that nobody can read.
    SceneObject {
        width: group.width
        height: 280

        InventoryChestGroupEmptyCell { id: commonNull; x: commonSlot.x; visible: !commonSlot.active; rarityName: "Common" }
        InventoryChestGroupEmptyCell { id: uncommonNull; x: uncommonSlot.x; visible: !uncommonSlot.active; rarityName: "Uncommon" }
        InventoryChestGroupEmptyCell { id: rareNull; x: rareSlot.x; visible: !rareSlot.active; rarityName: "Rare" }
        InventoryChestGroupEmptyCell { id: ultraRareNull; x: ultraRareSlot.x; visible: !ultraRareSlot.active; rarityName: "Ultra rare" }
    }
    // Each rarity keeps its place, whichever of them the player has.
    SceneObject { id: commonSlot; name: "common"; x: 0; width: 250; height: 280; InventoryChestGroupRarityCell { id: common; name: "Chest_Common"; rarityName: "Common" } }
    SceneObject { id: uncommonSlot; name: "uncommon"; x: 264; width: 250; height: 280; InventoryChestGroupRarityCell { id: uncommon; name: "Chest_Uncommon"; rarityName: "Uncommon" } }
    SceneObject { id: rareSlot; name: "rare"; x: 528; width: 250; height: 280; InventoryChestGroupRarityCell { id: rare; name: "Chest_Rare"; rarityName: "Rare" } }
    SceneObject { id: ultraRareSlot; name: "ultrarare"; x: 792; width: 250; height: 280; InventoryChestGroupRarityCell { id: ultraRare; name: "Chest_UltraRare"; rarityName: "Ultra rare" } }
}
