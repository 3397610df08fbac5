import QtQuick
import Tessaran

BarWindow {
    name: "powerUps"
    title: "Power-Ups"
    windowWidth: 1020
    windowHeight: 640

    RowGroup {
        PowerUpTile { itemId: "7001"; text: "+1 Attack" }
        PowerUpTile { itemId: "7002"; text: "+1 Recruit" }
        PowerUpTile { itemId: "7003"; text: "+1 Draw" }
        PowerUpTile { itemId: "7004"; text: "Replace Hand" }
    }
    RowGroup {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

        Button { name: "Button_Fewer"; linkedTo: "UIGameButtons.minusPowerUpButton"; width: 84; text: "-"; fontSize: 44 }
        Button { name: "Button_UsePowerUp"; linkedTo: "UIGameButtons.usePowerUpsButton"; width: 280; text: "PLAY"; primary: true }
        Button { name: "Button_More"; linkedTo: "UIGameButtons.addPowerUpButton"; width: 84; text: "+"; fontSize: 44 }
    }
    Button { name: "Button_BuyPowerUps"; linkedTo: "UIGameButtons.buyPowerUpsButton"; active: false; anchors { right: parent.right; bottom: parent.bottom } text: "Shop" }
}
