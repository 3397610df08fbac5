import QtQuick
import Tessaran

// The squires' muster: a set of allies rather than a hero.
Modal {
    name: "BuySquireMuster"
    title: "Squire Muster"
    width: 1000
    height: 620

    Row {
        spacing: 36
        Picture { width: 300; height: 300; source: "HeroProfilePics/Ondria"; radius: 150 }
        Label {
            width: 560
            height: 420
            fontSize: 26
            text: "INCLUDES\n•\tThe squires of the muster, who join any hero's deck\n•\tTheir own card backs\n\nUNLOCKS THEM IN:\n•\tVS Friends\n•\tCO-OP\n•\tTraining"
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 20

        Button {
            name: "Button_BuySquireMuster"
            linkedTo: "ButtonManager_Modals.squireMusterPurchaseButton"
            width: 420
            primary: true
            icon: "gold-bar"
            text: "Buy for " + price.text

            Label { id: price; linkedTo: "ButtonManager_Modals.SquireMusterGoldCostText"; active: false; text: "60" }
        }
        SceneObject {
            linkedTo: "ButtonManager_Modals.squireMusterOwnedIcon"
            width: 420
            height: 72
            active: false
            Label { anchors.fill: parent; centered: true; valign: Text.AlignVCenter; color: Theme.good; bold: true; text: "You own the muster" }
        }
    }
}
