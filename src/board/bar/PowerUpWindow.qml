import QtQuick
import Tessaran

BarWindow {
    name: "powerUps"
    title: "Power-Ups"
    windowWidth: 1020
    windowHeight: 700

    GameMenuState_InGameItems {
        inGameItems: [attack.item, recruit.item, draw.item, newHand.item]
        descriptionObj: description
        noneOwnedObj: noneOwned
        buttonsObj: actions
        powerUpButtonsObj: tiles
        canUseAnimation: usable
        buttonOutline: useOutline
        powerUpButtonStates: amountStates
        chooseAmountState: chooseAmount
        useText: useLabel
        descriptionText: description
        addPowerUpButton: more
        minusPowerUpButton: fewer
        usePowerUpsButton: use
    }

    SimpleStateMachine { id: amountStates }
    SimpleState { id: chooseAmount; description: "choose the amount"; gameObjects: [fewer, more] }

    RowGroup {
        id: tiles
        PowerUpTile { id: attack; itemId: "7001"; text: "+1 Attack" }
        PowerUpTile { id: recruit; itemId: "7002"; text: "+1 Recruit" }
        PowerUpTile { id: draw; itemId: "7003"; text: "+1 Draw" }
        PowerUpTile { id: newHand; itemId: "7004"; text: "Replace Hand" }
    }
    Label { id: description; name: "Text_PowerUpDescription"; y: 290; width: parent.width; height: 60; centered: true; fontSize: 24; color: Theme.muted }
    Label { id: noneOwned; name: "Text_NoPowerUps"; y: 120; width: parent.width; height: 120; centered: true; active: false; text: "You have no power-ups. Chests, packs and deals hold them." }
    RowGroup {
        id: actions
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

        Button { id: fewer; name: "Button_Fewer"; linkedTo: "UIGameButtons.minusPowerUpButton"; width: 84; text: "-"; fontSize: 44 }
        Button {
            id: use
            name: "Button_UsePowerUp"
            linkedTo: "UIGameButtons.usePowerUpsButton"
            width: 280
            primary: true

            Picture { id: useOutline; name: "Image_UseOutline"; anchors { fill: parent; margins: -5 } z: -1; radius: Theme.radius + 5; solid: true; color: "white" }
            SceneObject { id: usable; anchors.fill: parent; Halo { reach: 10; radius: Theme.radius } }
            Label { id: useLabel; anchors.centerIn: parent; bold: true; fontSize: 28; text: "PLAY" }
        }
        Button { id: more; name: "Button_More"; linkedTo: "UIGameButtons.addPowerUpButton"; width: 84; text: "+"; fontSize: 44 }
    }
    Button { name: "Button_BuyPowerUps"; linkedTo: "UIGameButtons.buyPowerUpsButton"; active: false; anchors { right: parent.right; bottom: parent.bottom } text: "Shop" }
}
