import QtQuick
import Tessaran

// Chests bought for gold, in bundles: a row for each kind, a column for each rarity, and what the chosen one holds.
MenuScreen {
    id: screen

    name: "ChestShop"
    displayName: "Chest shop"
    description: "Rarer chests hold more, and promise better."

    UpdateUI_ChestShop {
        shopChestGroup: bundleRow
        chestContentParent: rows
        buyGroup: buyGroup
        selectedChestImage: selectedPicture
        chestAmount: amount
        cost: price
        bundleName: bundleTitle
        buyChestButton: buy
        guaranteedTexts: [ultraRare, rare, uncommon, common]
    }
    ButtonManager_ChestShop { viewChestContentsButton: contents; purchaseChestButton: buy }

    Component {
        id: bundleRow

        SceneObject {
            id: row
            width: 1100
            height: 230

            component Offer: ButtonBase {
                property alias picture: chestPicture
                property alias costText: costLabel
                property alias nameText: nameLabel
                property alias amountText: amountLabel

                width: 262
                height: 230
                scale: pressed ? 0.96 : 1

                Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
                Picture { id: chestPicture; x: 41; y: 4; width: 180; height: 160 }
                Label { id: amountLabel; anchors { right: parent.right; top: parent.top; margins: 12 } bold: true; fontSize: 26; color: Theme.goldLight; outlined: true }
                Label { id: nameLabel; active: false }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                    spacing: 8
                    Glyph { width: 34; icon: "gold-bar"; color: Theme.goldLight }
                    Label { id: costLabel; bold: true; fontSize: 28 }
                }
            }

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
                Offer { id: a; name: "Button_Common" }
                Offer { id: b; name: "Button_Uncommon" }
                Offer { id: c; name: "Button_Rare" }
                Offer { id: d; name: "Button_UltraRare" }
            }
        }
    }

    Panel {
        id: list
        anchors { left: screen.area.left; top: screen.area.top; bottom: screen.area.bottom }
        width: 1160

        Heading { x: 32; y: 24; text: "Chests for gold" }
        Button { id: info; name: "Button_ChestShopOdds"; linkedTo: "ButtonManager_ChestPercentages.chestShopInfoButton"; anchors { right: parent.right; top: parent.top; margins: 20 } icon: "info" }
        ScrollView {
            anchors { fill: parent; margins: 28; topMargin: 100; rightMargin: 12 }

            ColumnGroup { id: rows; width: parent.width; spacing: 18 }
        }
    }

    Panel {
        anchors { left: list.right; leftMargin: 28; right: screen.area.right; top: screen.area.top; bottom: screen.area.bottom }

        SceneObject {
            id: buyGroup
            anchors.fill: parent
            active: false

            Label { id: bundleTitle; name: "Text_BundleName"; y: 28; width: parent.width; centered: true; fontSize: 34; bold: true; fit: true; maxLines: 1 }
            Picture { id: selectedPicture; name: "SelectedChest"; anchors.horizontalCenter: parent.horizontalCenter; y: 90; width: 300; height: 300
                Label { id: amount; name: "chestAmount"; anchors { right: parent.right; top: parent.top } bold: true; fontSize: 40; color: Theme.goldLight; outlined: true }
            }
            Column {
                x: 48
                y: 410
                spacing: 6
                Label { text: "Each chest holds at least"; color: Theme.muted; fontSize: 22 }
                Label { id: ultraRare; fontSize: 24 }
                Label { id: rare; fontSize: 24 }
                Label { id: uncommon; fontSize: 24 }
                Label { id: common; fontSize: 24 }
            }
            Column {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 40 }
                spacing: 16

                Button { id: contents; name: "Button_ViewContents"; width: parent.width; text: "What's inside?"; icon: "sparkles" }
                Button {
                    id: buy
                    name: "Button_Buy_Chest"
                    width: parent.width
                    primary: true
                    text: "Buy for " + price.text
                    icon: "gold-bar"

                    ChestShopBundle {}
                    Label { id: price; name: "cost"; active: false }
                }
            }
        }
    }
}
