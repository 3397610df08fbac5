import QtQuick
import Tessaran

// The balances and the settings button, at the top right of most menus.
SceneObject {
    component Balance: Plate {
        property alias icon: glyph.icon
        property alias tint: glyph.color
        readonly property alias amount: amount

        width: 180
        height: 62
        radius: height / 2

        Icon { id: glyph; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 40 }
        Label { id: amount; anchors { fill: parent; leftMargin: 60; rightMargin: 18 } bold: true; centered: true; maxLines: 1; fit: true }
    }

    name: "ProfileBar"
    anchors { right: parent.right; rightMargin: 24 }
    y: 30
    width: row.width
    height: row.height

    MenuButtonManager {}
    ButtonManager_MainMenu {}

    Row {
        id: row
        spacing: 14

        Button {
            name: "Button_Energy"
            linkedTo: "ButtonManager_MainMenu.energyButton"
            width: 200
            height: 62
            bare: true

            Balance { id: energy; width: parent.width; icon: "power-lightning"; tint: Theme.good }
        }
        Balance { icon: "gold-bar"; amount { name: "Text_Gold"; linkedTo: "UpdateUI.goldText" } }
        Balance { icon: "two-coins"; tint: Theme.muted; amount { name: "Text_Silver"; linkedTo: "UpdateUI.silverText" } }
        Button { name: "Button_Settings"; linkedTo: "ButtonManager_MainMenu.settingsButton"; height: 62; bare: true; icon: "cog" }
    }
}
