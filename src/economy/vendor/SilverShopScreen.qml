import QtQuick
import Tessaran

// Pellam's counter: chests bought for silver, or those just opened from the shelf. Tap the chest three times.
MenuScreen {
    id: screen

    name: "SilverShop"
    displayName: "Silver shop"
    description: "Gain silver by playing games."

    UpdateUI_SilverShop {
        stepStates: steps
        vendorOnly: [counterControls, vendorLists, amountBadge, info, priceTag]
        openedOnly: [chestOdds]
        chestOnCounter: counterChest
        itemViewer: won
        wonItemPanel: shown
        buyChestButton: chestButton
        chestAmountText: amountText
        chestAmountText2: amountBadge
        silverCostText: totalCost
        costPerChestText: eachCost
        possibleItemsContentParent: possibleItems
        itemListStates: lists
        wonItemCell: wonCell
        wonItemsParent: wonItems
    }
    ButtonManager_SilverShop {
        addButton: more
        minusButton: fewer
        openMoreChestsButton: openMore
        viewShopItemsButton: viewPossible
        viewMyItemsButton: viewWon
        infoButton: info
        itemPictureButton: wonPicture
    }
    UpdateUI_ChestAnimation { chestAnimation: [spareChest, counterPicture]; chestInvokeTime: 0.9 }

    Picture { id: spareChest; visible: false }
    Component {
        id: wonCell

        ButtonBase {
            id: cellButton
            width: 120
            height: 150
            scale: pressed ? 0.95 : 1

            Rectangle { anchors.fill: parent; radius: 10; color: Theme.well }
            Picture { id: cellPicture; x: 10; y: 6; width: 100; height: 100 }
            Picture { id: cellIcon; anchors { left: parent.left; top: parent.top; margins: 4 } width: 30; height: 30 }
            Label { id: cellName; x: 4; y: 108; width: 112; height: 40; centered: true; fontSize: 16; maxLines: 2; fit: true }
            ChestContentCell { nameText: cellName; picture: cellPicture; typeIcon: cellIcon; button: cellButton }
        }
    }

    // The counter.
    Panel {
        id: counter
        anchors { left: screen.area.left; top: screen.area.top; bottom: screen.area.bottom }
        width: 1060

        Picture { anchors { fill: parent; margins: 2 } source: "Backdrops/Hall"; opacity: 0.35; fit: "cover" }
        Picture { x: 36; y: 30; width: 150; height: 150; source: "Shop/Pellam" }
        Label { x: 206; y: 54; width: 800; fontSize: 28; text: "“Three taps, friend, and whatever is inside is yours. No refunds on curses.”" }

        SceneObject {
            anchors.fill: parent

            States { id: steps; fromChildren: true; initial: "buyChests" }
            SceneObject {
                name: "buyChests"; anchors.fill: parent
                // Where the chests will stand, until some are chosen.
                Picture { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 } width: 500; height: 500; source: "UI/Image_Chest_Closed"; opacity: 0.3; visible: !counterChest.active }
                Label { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 170 } text: "Choose how many, then tap the chest."; color: Theme.muted }
                // Bought at once, for those who would rather not tap.
                SceneObject {
                    name: "Menu_SilverShop"
                    anchors { right: parent.right; rightMargin: 22; top: parent.top; topMargin: 250 }
                    width: 236
                    height: 286

                    SilverShopLogic {}
                    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
                    Column {
                        anchors { fill: parent; margins: 14 }
                        spacing: 12

                        Label { width: parent.width; height: 36; text: "In a hurry?"; bold: true; fontSize: 26; centered: true }
                        Label { width: parent.width; height: 52; text: "Buy unopened and see the lot at once."; fontSize: 18; color: Theme.muted; centered: true; maxLines: 2; fit: true }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 8
                            Button { name: "Button_QuickFewer"; width: 64; height: 64; text: "-"; fontSize: 36; Listener { call: "MenuButtonManager.SilverShopMinusChest" } }
                            Label { name: "amount"; width: 64; height: 64; text: "0"; bold: true; fontSize: 32; centered: true; valign: Text.AlignVCenter }
                            Button { name: "Button_QuickMore"; width: 64; height: 64; text: "+"; fontSize: 36; Listener { call: "MenuButtonManager.SilverShopAddChest" } }
                        }
                        Button { name: "Button_QuickBuy"; width: parent.width; height: 64; text: "Buy now"; fontSize: 26; icon: "two-coins"; Listener { call: "MenuButtonManager.SilverShopBuyChest" } }
                    }
                }
                SceneObject {
                    id: counterControls
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                    width: 900
                    height: 110

                    Row {
                        anchors.centerIn: parent
                        spacing: 24

                        Button { id: fewer; name: "Button_FewerChests"; width: 96; text: "-"; fontSize: 44 }
                        Column {
                            width: 300
                            Label { id: amountText; name: "Text_Chest_Amount"; width: parent.width; centered: true; fontSize: 26 }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                spacing: 8
                                Glyph { width: 30; icon: "two-coins"; color: "#c9d1e0" }
                                Label { id: totalCost; name: "Text_Silver_Cost"; bold: true }
                            }
                        }
                        Button { id: more; name: "Button_MoreChests"; width: 96; text: "+"; fontSize: 44 }
                    }
                }
            }
            SceneObject {
                name: "openChests"; anchors.fill: parent
                Label { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 100 } text: "Tap the chest!"; fontSize: 40; bold: true; color: Theme.goldLight; outlined: true }
            }
            SceneObject {
                id: viewItems
                name: "viewItems"; anchors.fill: parent
                Picture { anchors.centerIn: parent; width: 900; height: 900; source: "UI/Rays"; opacity: 0.6; RotationAnimation on rotation { from: 0; to: 360; duration: 30000; loops: Animation.Infinite; running: viewItems.live } }
                Button { id: openMore; name: "Button_OpenMore"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 } width: 420; text: "Open more"; icon: "open-treasure-chest"; primary: true }
            }
        }

        // The price of one chest, as a tag on the counter.
        SceneObject {
            id: priceTag
            anchors { left: parent.left; leftMargin: 36; top: parent.top; topMargin: 206 }
            width: eachCost.implicitWidth + 96
            height: 64

            Plate { anchors.fill: parent; radius: height / 2; edge: Theme.gold }
            Glyph { id: coins; anchors { left: parent.left; leftMargin: 22; verticalCenter: parent.verticalCenter } width: 34; icon: "two-coins"; color: "#c9d1e0" }
            Label { id: eachCost; name: "Text_Cost_Per_Chest"; anchors { left: coins.right; leftMargin: 10; verticalCenter: parent.verticalCenter } fontSize: 24; bold: true }
        }
        SceneObject {
            id: counterChest
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 230 }
            width: 500
            height: 500
            active: false

            Button {
                id: chestButton
                name: "Button_BuyChest"
                anchors.fill: parent
                bare: true

                ClipPlayer {
                    Clip { name: "AddChest"; Track { target: counterPicture; property: "scale"; keys: [[0, 0.8], [0.25, 1.08], [0.4, 1]] } }
                    Clip { name: "RemoveChest"; Track { target: counterPicture; property: "scale"; keys: [[0, 1], [0.2, 0.88], [0.35, 1]] } }
                }
                Picture {
                    id: counterPicture
                    name: "CounterChest"
                    anchors.fill: parent
                    source: "UI/Image_Chest_Closed"

                    ClipPlayer {
                        Clip { name: "ChestTap_0"; Track { property: "rotation"; keys: [[0, 0], [0.08, -6], [0.16, 6], [0.24, -3], [0.32, 0]] } Track { property: "scale"; keys: [[0, 1], [0.12, 1.06], [0.32, 1]] } }
                        Clip { name: "ChestTap_1"; Track { property: "rotation"; keys: [[0, 0], [0.07, -9], [0.14, 9], [0.21, -9], [0.28, 5], [0.36, 0]] } Track { property: "scale"; keys: [[0, 1], [0.12, 1.12], [0.36, 1.04]] } }
                        Clip { name: "ChestTap_2"; Track { property: "scale"; keys: [[0, 1.04], [0.15, 1.3], [0.5, 1.1]] } Track { property: "rotation"; keys: [[0, 0], [0.5, 0]] } }
                    }
                }
                Label { id: amountBadge; name: "Text_Chest_Amount_2"; anchors { right: parent.right; top: parent.top; topMargin: 110 } bold: true; fontSize: 48; color: Theme.goldLight; outlined: true }
            }
        }

    }

    // What was won, and what may be.
    Panel {
        anchors { left: counter.right; leftMargin: 28; right: screen.area.right; top: screen.area.top; bottom: screen.area.bottom }

        Button { id: info; name: "Button_VendorOdds"; linkedTo: "ButtonManager_ChestPercentages.pellamShopInfoButton"; anchors { right: parent.right; top: parent.top; margins: 20 } icon: "info" }
        Button { id: chestOdds; name: "Button_ChestOpenOdds"; linkedTo: "ButtonManager_ChestPercentages.chestOpenInfoButton"; active: false; anchors { right: parent.right; top: parent.top; margins: 20 } icon: "info" }
        SceneObject {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28; rightMargin: 112 }
            height: shown.height
            visible: !shown.active

            Picture { id: openedChest; anchors.verticalCenter: parent.verticalCenter; width: 300; height: 300; source: "UI/Image_Chest_Opened"; opacity: 0.35 }
            Label { anchors { left: openedChest.right; leftMargin: 20; right: parent.right; verticalCenter: parent.verticalCenter } fontSize: 26; color: Theme.muted; text: "What the chest holds will show here." }
        }
        SceneObject {
            id: shown
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28 }
            height: 360
            active: false

            ItemViewer { id: won; itemImage: wonImage; typeImage: wonIcon; itemNameText: wonName; itemRarityText: wonRarity; newStars: [newBadge] }
            ButtonBase {
                id: wonPicture
                name: "Button_WonItem"
                width: 260
                height: 260
                ClipPlayer { Clip { Track { target: wonImage; property: "scale"; keys: [[0, 0.2], [0.35, 1.15], [0.55, 1]] } Track { target: wonImage; property: "rotation"; keys: [[0, -12], [0.35, 4], [0.55, 0]] } } }
                Picture { id: wonImage; anchors.fill: parent }
                SceneObject { id: newBadge; active: false; anchors { left: parent.left; bottom: parent.bottom; margins: -10 } width: 110; height: 50
                    Rectangle { anchors.fill: parent; radius: 25; color: Theme.attack }
                    Label { anchors.centerIn: parent; text: "NEW!"; bold: true; fontSize: 26 }
                }
            }
            Column {
                x: 280
                // Clear of the odds button.
                width: parent.width - 280 - 84
                spacing: 10
                Label { id: wonName; name: "Text_WonName"; width: parent.width; fontSize: 34; bold: true; maxLines: 2; fit: true }
                Row { spacing: 10; Picture { id: wonIcon; width: 36; height: 36 } Label { id: wonRarity; width: parent.parent.width - 46; rich: true; fontSize: 20; fit: true; maxLines: 2 } }
            }
        }
        SceneObject {
            id: vendorLists
            anchors { left: parent.left; right: parent.right; top: shown.bottom; bottom: parent.bottom; margins: 28 }

            Row {
                anchors.bottom: parent.bottom
                spacing: 16
                Button { id: viewPossible; name: "Button_ViewVendorItems"; width: 310; text: "Pellam's wares"; fontSize: 24 }
                Button { id: viewWon; name: "Button_ViewWonItems"; width: 310; text: "What I won"; fontSize: 24 }
            }
        }
        SceneObject {
            anchors { left: parent.left; right: parent.right; top: shown.bottom; bottom: parent.bottom; margins: 28; bottomMargin: 128 }

            States { id: lists; fromChildren: true; initial: "possible" }
            SceneObject {
                name: "possible"; anchors.fill: parent
                Heading { width: parent.width; height: 40; fontSize: 26; text: "What a chest may hold" }
                ScrollView { anchors { fill: parent; topMargin: 46 } ColumnGroup { id: possibleItems; width: parent.width; spacing: 8 } }
            }
            SceneObject {
                name: "opened"; anchors.fill: parent
                Label { width: parent.width; height: 40; fontSize: 22; color: Theme.muted; text: "Everything that the chests held:" }
                ScrollView { anchors { fill: parent; topMargin: 46 } GridGroup { id: wonItems; width: parent.width; spacing: 10 } }
            }
        }
        Picture { linkedTo: "UpdateUI.selectedChestItem"; anchors { right: parent.right; top: parent.top; margins: 80 } width: 120; height: 120; active: false }
    }
}
