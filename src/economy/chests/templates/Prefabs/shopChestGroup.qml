import QtQuick
import Tessaran

// One kind of chest in the shop, in its four rarities, common first.
SceneObject {
    id: row
    width: 1100
    height: 230

    ChestShopBundle { id: rowBundle }
    ShopChestGroup {
        bundle: rowBundle
        costTexts: [a.costText, b.costText, c.costText, d.costText]
        nameTexts: [a.nameText, b.nameText, c.nameText, d.nameText]
        amountTexts: [a.amountText, b.amountText, c.amountText, d.amountText]
        images: [a.picture, b.picture, c.picture, d.picture]
        buttons: [a, b, c, d]
    }
    Row {
        spacing: 14
        ShopChestGroupOffer { id: a; rarity: 0 }
        ShopChestGroupOffer { id: b; rarity: 1 }
        ShopChestGroupOffer { id: c; rarity: 2 }
        ShopChestGroupOffer { id: d; rarity: 3 }
    }
}
