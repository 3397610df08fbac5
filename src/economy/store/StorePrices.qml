import QtQuick
import Tessaran

// The two buy buttons of an offer, and what shows once it is owned.
SceneObject {
    name: "OwnedStates"
    width: 660
    height: 100

    States { fromChildren: true; initial: "0" }
    SceneObject {
        name: "0"
        anchors.fill: parent
        Row {
            anchors.centerIn: parent
            spacing: 24
            StorePriceButton { name: "BuyButtonGold"; currencyIcon: "gold-bar"; costName: "goldCost"; currency: "gold" }
            StorePriceButton { name: "BuyButtonSilver"; currencyIcon: "two-coins"; costName: "silverCost"; currency: "silver" }
        }
    }
    SceneObject { name: "1"; anchors.fill: parent; Label { anchors.fill: parent; centered: true; valign: Text.AlignVCenter; color: Theme.good; bold: true; fontSize: 34; text: "You own this" } }
}
