import QtQuick
import Tessaran

// The chests that the player owns, a shelf for each kind, and opening them.
MenuScreen {
    id: screen

    name: "ChestInventory"
    displayName: "Chests"
    description: "Open your chests for sleeves, avatars, play-mats, emotes and rare card art."

    UpdateUI_ChestInventory {
        chestContentParent: shelves
        selectedChest: selected
        selectedChestImage: selectedPicture
        openGroup: openGroup
        openChestStates: openStates
        chestName: selectedName
        emptyShelf: empty
    }
    ButtonManager_ChestInventory {
        open1ChestButton: [openOne, openOneOfMany]
        openAllChestsButton: openAll
        viewItemListButton: itemList
        openChestShopButton: [toShop, toShopWhenEmpty]
    }

    Panel {
        id: list
        anchors { left: screen.area.left; top: screen.area.top; bottom: screen.area.bottom }
        width: 1140

        Heading { x: 32; y: 24; text: "Your chests" }
        Button { id: info; name: "Button_ChestOdds"; linkedTo: "ButtonManager_ChestPercentages.chestInventoryInfoButton"; anchors { right: parent.right; top: parent.top; margins: 20 } icon: "info" }
        ScrollView {
            anchors { fill: parent; margins: 28; topMargin: 100; rightMargin: 12; bottomMargin: 100 }

            ColumnGroup { id: shelves; name: "ChestContentParent"; width: parent.width; spacing: 20 }
        }
        // Where more come from, at the foot of the shelves.
        Row {
            anchors { left: parent.left; bottom: parent.bottom; margins: 32 }
            spacing: 14
            visible: !empty.active

            Glyph { anchors.verticalCenter: parent.verticalCenter; width: 40; icon: "open-treasure-chest"; color: Theme.gold }
            Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.muted; text: "Chests are won in raids, the gauntlet and the campaign, and sold in the chest shop." }
        }
        SceneObject {
            id: empty
            anchors.centerIn: parent
            width: 700
            height: 300
            active: false

            Label { width: parent.width; centered: true; color: Theme.muted; text: "You have no chests to open. Win them in raids, or buy them in the shop." }
            Button { id: toShopWhenEmpty; name: "Button_Chests"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 420; text: "Chest shop"; icon: "open-treasure-chest"; primary: true }
        }
        SceneObject {
            linkedTo: "UpdateUI.selectedChestOutline"
            active: false

            Rectangle { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 5; color: Theme.gold } }
        }
    }

    Panel {
        anchors { left: list.right; leftMargin: 28; right: screen.area.right; top: screen.area.top; bottom: screen.area.bottom }

        Heading { id: selectedName; name: "Text_ChestName"; x: 32; y: 28; width: parent.width - 64; centered: true; fontSize: 40; fit: true; maxLines: 1 }
        // Until a chest is chosen: a shut one, and what to do.
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -40 }
            width: parent.width - 96
            spacing: 24
            visible: !openGroup.active

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 360; height: 360; source: "UI/Image_Chest_Closed"; opacity: 0.35 }
            Label { width: parent.width; centered: true; color: Theme.muted; text: "Tap a chest on the shelf to see it here, and open it." }
        }
        SceneObject {
            id: openGroup
            name: "OpenGroup"
            anchors { fill: parent; topMargin: 100 }
            active: false

            Picture { id: selectedPicture; name: "SelectedChest"; anchors.horizontalCenter: parent.horizontalCenter; width: 440; height: 440; ChestCellInventory { id: selected } }
            Label {
                anchors { left: parent.left; right: parent.right; top: selectedPicture.bottom; margins: 48; topMargin: 12 }
                centered: true
                color: Theme.muted
                text: "Sleeves, avatars, play-mats, emotes or rare card art. What is new joins your collection."
            }
            Button { id: itemList; name: "Button_ChestItemList"; anchors { right: parent.right; top: parent.top; rightMargin: 20 } active: false; icon: "scroll-unfurled"; text: "Inside" ; fontSize: 22 }
            SceneObject {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 40 }
                height: 180
                name: "OpenChestStates"

                States { id: openStates; fromChildren: true }
                SceneObject {
                    name: "OpenOne"; anchors.fill: parent
                    Button { id: openOne; name: "Button_OpenOne"; anchors.bottom: parent.bottom; width: parent.width; text: "Open"; icon: "open-treasure-chest"; primary: true }
                }
                SceneObject {
                    name: "OpenAll"; anchors.fill: parent
                    Button { id: openOneOfMany; name: "Button_OpenOneOfMany"; width: parent.width; text: "Open one"; icon: "open-treasure-chest" }
                    Button { id: openAll; name: "Button_OpenAll"; anchors.bottom: parent.bottom; width: parent.width; text: "Open all"; icon: "sparkles"; primary: true }
                }
            }
        }
        Button { id: toShop; name: "Button_ToChestShop"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 } width: 400; text: "Buy chests"; icon: "gold-bar"; visible: !openGroup.active }
    }
}
