import QtQuick
import Tessaran

// What a loot box held.
Modal {
    name: "LootItem"
    title: "Loot"
    width: 700
    height: 680
    closeCall: ""

    Picture { name: "loot_image"; linkedTo: "LootManager.lootImage"; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 240; height: 240 }
    Label { name: "loot_text"; linkedTo: "LootManager.lootText"; anchors { left: parent.left; right: parent.right } y: 280; centered: true; titled: true; fontSize: 40 }
    Button { name: "Button_TakeLoot"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } width: 300; text: "Take it"; primary: true; Listener { call: "Menu.CloseModals" } }
}
