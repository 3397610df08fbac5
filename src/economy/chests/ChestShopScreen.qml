import QtQuick
import Tessaran

// Chests bought for gold, in bundles: a row for each kind, a column for each rarity, and what the chosen one holds.
MenuScreen {
    id: screen

    name: "ChestShop"
    displayName: "Chest shop"
    description: "Rarer chests hold more, and promise better."

    UpdateUI_ChestShop {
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

    Panel {
        id: list
        anchors { left: screen.area.left; top: screen.area.top; bottom: screen.area.bottom }
        width: 1160

        Heading { x: 32; y: 24; text: "Chests for gold" }
        Button { id: info; name: "Button_ChestShopOdds"; linkedTo: "ButtonManager_ChestPercentages.chestShopInfoButton"; anchors { right: parent.right; top: parent.top; margins: 20 } icon: "info" }
        ScrollView {
            anchors { fill: parent; margins: 28; topMargin: 100; rightMargin: 12 }

            ColumnGroup { id: rows; name: "ChestContentParent"; width: parent.width; spacing: 18 }
        }
    }

    Panel {
        anchors { left: list.right; leftMargin: 28; right: screen.area.right; top: screen.area.top; bottom: screen.area.bottom }

        SceneObject {
            id: buyGroup
            name: "BuyGroup"
            anchors.fill: parent
            active: false

            Heading { id: bundleTitle; name: "Text_BundleName"; x: 32; y: 28; width: parent.width - 64; centered: true; fontSize: 34; fit: true; maxLines: 1 }
            Picture { id: selectedPicture; name: "SelectedChest"; anchors.horizontalCenter: parent.horizontalCenter; y: 90; width: 300; height: 300
                Label { id: amount; name: "chestAmount"; anchors { right: parent.right; top: parent.top; rightMargin: 10; topMargin: 40 } bold: true; fontSize: 40; color: Theme.goldLight; outlined: true }
            }
            Label { x: 48; y: 410; text: "Each chest holds at least"; color: Theme.muted; fontSize: 22 }
            SceneObject {
                name: "GuaranteedGroup"
                x: 48
                y: 446
                width: parent.width - 96
                height: 150

                Column {
                    spacing: 6
                    Label { id: ultraRare; fontSize: 24 }
                    Label { id: rare; fontSize: 24 }
                    Label { id: uncommon; fontSize: 24 }
                    Label { id: common; fontSize: 24 }
                }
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
