import QtQuick
import Tessaran

// The balances and the settings button, at the top right of most menus.
SceneObject {
    name: "ProfileBar"
    anchors { right: parent.right; rightMargin: 24 }
    // In line with the menus' header.
    y: Theme.margin + 4
    width: row.width
    height: row.height

    MenuButtonManager {}
    // Here, where it runs in every menu, so that the energy is asked for when a point is due.
    EnergyCountdown {}
    ButtonManager_MainMenu {}
    EnergyRedirectButton { id: redirect }

    Row {
        id: row
        spacing: 14

        Button {
            name: "Button_Energy"
            linkedTo: "ButtonManager_MainMenu.energyButton"
            width: 200
            height: 62
            bare: true
            Listener { target: redirect; method: "_bEnergyRedirect" }

            Balance { id: energy; width: parent.width; icon: "power-lightning"; tint: Theme.good; amount { name: "Text_Energy"; linkedTo: "EnergyManager.energyText" } }
        }
        Balance { icon: "gold-bar"; amount { name: "Text_Gold"; linkedTo: "UpdateUI.goldText" } }
        Balance { icon: "two-coins"; tint: Theme.muted; amount { name: "Text_Silver"; linkedTo: "UpdateUI.silverText" } }
        Button { name: "Button_Settings"; linkedTo: "ButtonManager_MainMenu.settingsButton"; height: 62; bare: true; icon: "cog" }
    }
}
