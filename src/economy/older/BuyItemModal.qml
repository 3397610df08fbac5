import QtQuick
import Tessaran

// The older panels of one item: one that steps through the book, and one that buys, equips and burns.
Modal {
    id: modal

    name: "BuyItem"
    title: "Item"
    width: 1500
    height: 860

    UpdateUI_ViewItems {
        states: viewStates
        equipedStates: viewEquip
        itemImage: viewPicture
        countText: viewCount
        burnText: viewBurn
        burnAnimation: viewBurnt
        physicalCodeCell: codeCell
        physicalCodeParent: codes
    }
    BuyItem {
        states: buyStates
        cardStates: kinds
        equipStates: worn
        equipCardStates: buyEquip
        sleeve: sleevePicture
        rareCard: rarePicture
        ultraRareCard: ultraRarePicture
        playMat: playmatPicture
        avatar: avatarPicture
        lockObj: lock
        lockOverlay: lockCover
        equippedEmotes: [emote0, emote1, emote2, emote3, emote4, emote5]
        countText: [buyCount]
        unlockAnimation: unlocked
        burnAnimation: buyBurnt
    }

    Component { id: codeCell; SceneObject { width: 600; height: 48; Label { width: parent.width; fontSize: 24; color: Theme.goldLight } } }

    // Stepping through the book.
    Item {
        width: 700
        height: parent.height

        Picture { id: viewPicture; x: 150; width: 400; height: 400 }
        Column {
            spacing: 12
            Label { width: 130; height: 36; text: "Defaults"; fontSize: 20; color: Theme.muted; centered: true }
            BuyItemModalLookCell { name: "Cell_DefaultSleeve"; kind: 1; item: 10000 }
            BuyItemModalLookCell { name: "Cell_DefaultPlaymat"; kind: 3; item: 30000 }
        }
        Label { id: viewCount; anchors { right: parent.right; top: parent.top } bold: true; fontSize: 36 }
        Row {
            y: 420
            spacing: 16
            Button { width: 90; icon: "previous-button"; Listener { call: "UpdateUI_ViewItems.CycleViewItem"; argument: -1 } }
            Button { width: 90; icon: "next-button"; Listener { call: "UpdateUI_ViewItems.CycleViewItem"; argument: 1 } }
        }
        SceneObject {
            y: 500
            width: parent.width
            height: 200

            States { id: viewStates; fromChildren: true }
            SceneObject {
                name: "equip"; anchors.fill: parent
                Button { name: "Button_OlderEquip"; width: 300; text: "Equip"; Listener { call: "UpdateUI_ViewItems.EquipItem" } }
                Button { x: 320; width: 360; Label { id: viewBurn; anchors.centerIn: parent; fontSize: 22 } Listener { call: "UpdateUI_ViewItems.BurnItem" } }
            }
            SceneObject { name: "burnOnly"; anchors.fill: parent; Button { width: 360; text: "Burn"; Listener { call: "UpdateUI_ViewItems.BurnItem" } } }
            SceneObject { name: "equipOnly"; anchors.fill: parent; Button { width: 300; text: "Equip"; Listener { call: "UpdateUI_ViewItems.EquipItem" } } }
            BuyItemModalReasonPage { name: "promo" }
            BuyItemModalReasonPage { name: "chestItem" }
            BuyItemModalReasonPage { name: "chestItemShop" }
            BuyItemModalReasonPage { name: "chestItemSilverShop" }
            SceneObject { name: "physicalItem"; anchors.fill: parent; ColumnGroup { id: codes; width: parent.width } }
        }
        SceneObject {
            y: 700
            width: 300
            height: 72
            States { id: viewEquip; fromChildren: true }
            SceneObject { name: "equip"; anchors.fill: parent }
            SceneObject { name: "unequip"; anchors.fill: parent; Button { width: 300; text: "Unequip"; Listener { call: "UpdateUI_ViewItems.UnEquip" } } }
            SceneObject { name: "equiped"; anchors.fill: parent; Label { text: "Equipped"; color: Theme.good } }
            SceneObject { name: "off"; anchors.fill: parent }
        }
        SceneObject { id: viewBurnt; x: 500; y: 420; width: 180; height: 60; active: false; Item {} Item {} SceneObject { width: 180; height: 60; Label { fontSize: 40; bold: true; color: Theme.goldLight } } }
    }

    // Buying, equipping and burning.
    Item {
        x: 740
        width: parent.width - 740
        height: parent.height

        SceneObject {
            width: 420
            height: 420

            States { id: kinds; fromChildren: true }
            SceneObject { name: "sleeve"; anchors.fill: parent; Picture { id: sleevePicture; anchors.fill: parent } }
            SceneObject { name: "rareCard"; anchors.fill: parent; Picture { id: rarePicture; anchors.fill: parent } }
            SceneObject { name: "ultraRareCard"; anchors.fill: parent; Picture { id: ultraRarePicture; anchors.fill: parent } }
            SceneObject { name: "playmat"; anchors.fill: parent; Picture { id: playmatPicture; anchors.fill: parent } }
            SceneObject { name: "avatar"; anchors.fill: parent }
            SceneObject { name: "emotes"; anchors.fill: parent }
        }
        Picture { id: avatarPicture; width: 420; height: 420 }
        SceneObject { id: lock; width: 420; height: 420; active: false; SceneObject { id: lockCover; width: 80; height: 80; Glyph { anchors.fill: parent; icon: "padlock" } } }
        Label { id: buyCount; anchors { right: parent.right; top: parent.top } bold: true; fontSize: 36 }
        SceneObject { id: unlocked; y: 430; width: 300; height: 50; active: false; Label { text: "Unlocked!"; color: Theme.good; bold: true } }
        SceneObject { id: buyBurnt; x: 440; y: 430; width: 180; height: 60; active: false; Item {} Item {} SceneObject { width: 180; height: 60; Label { fontSize: 40; bold: true; color: Theme.goldLight } } }
        SceneObject {
            y: 500
            width: parent.width
            height: 100

            States { id: buyStates; fromChildren: true }
            SceneObject {
                name: "equip"; anchors.fill: parent
                Button { name: "Button_OlderBurn"; width: 360; text: "Burn"; Listener { call: "BuyItem._BurnItem" } }
            }
            SceneObject {
                name: "equip emotes"; anchors.fill: parent
                Row {
                    spacing: 8
                    Picture { id: emote0; width: 80; height: 80 }
                    Picture { id: emote1; width: 80; height: 80 }
                    Picture { id: emote2; width: 80; height: 80 }
                    Picture { id: emote3; width: 80; height: 80 }
                    Picture { id: emote4; width: 80; height: 80 }
                    Picture { id: emote5; width: 80; height: 80 }
                }
            }
            SceneObject { name: "buy"; anchors.fill: parent; Button { name: "Button_OlderBuy"; width: 360; text: "Buy"; primary: true; Listener { call: "BuyItem._BuyItem" } } }
        }
        SceneObject {
            y: 620
            width: parent.width
            height: 80
            States { id: worn; fromChildren: true }
            SceneObject { name: "card"; anchors.fill: parent }
            SceneObject { name: "playmat"; anchors.fill: parent }
            SceneObject { name: "sprite"; anchors.fill: parent }
        }
        SceneObject {
            y: 700
            width: parent.width
            height: 80
            States { id: buyEquip; fromChildren: true }
            SceneObject { name: "equip"; anchors.fill: parent; Button { width: 300; text: "Equip"; Listener { call: "BuyItem.EquipItem" } } }
            SceneObject { name: "unequip"; anchors.fill: parent; Button { width: 300; text: "Unequip"; Listener { call: "BuyItem.UnEquipCard" } } }
        }
    }
}
