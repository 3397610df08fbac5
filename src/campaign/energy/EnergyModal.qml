import QtQuick
import Tessaran

// The player's energy, when the next point comes back, and what gold can buy: a refill and one more slot.
Modal {
    name: "Energy"
    title: "Energy"
    width: 1100
    height: 640

    EnergyManager {
        refillButtonStates: refillLooks
        upgradeButtonStates: slotLooks
        refillCostText: [refillPrice]
        upgradeCostText: [slotPrice]
    }

    Label { anchors { left: parent.left; right: parent.right } centered: true; text: "Levels, raids and the gauntlet cost energy. It comes back by itself, a point at a time."; color: Theme.muted; fontSize: 24 }
    EnergyTube { id: modalBar; name: "EnergyBar_modal"; anchors.horizontalCenter: parent.horizontalCenter; y: 90 }
    SceneObject {
        id: coming
        name: "NextEnergy"
        linkedTo: "EnergyCountdown.countdownGroup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: comingRow.width
        height: comingRow.height
        Row {
            id: comingRow
            spacing: 10
            Label { text: "Next point in"; color: Theme.muted }
            Label { id: nextPoint; name: "Text_NextEnergy"; linkedTo: "EnergyCountdown.countdownText"; bold: true }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        spacing: 40

        EnergyModalOffer {
            heading: "Refill"
            blurb: "Every slot full at once."
            States {
                id: refillLooks
                stateList: [
                    State { sName: "waiting"; goState: [refillWait] },
                    State { sName: "showprice"; goState: [refillBuy] },
                    State { sName: "full"; goState: [refillFull] }
                ]
            }
            Spinner { id: refillWait; name: "Refill_Waiting"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } }
            Button {
                id: refillBuy
                name: "Button_BuyRefill"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                width: 300
                icon: "two-coins"
                primary: true
                Label { id: refillPrice; name: "Text_RefillPrice"; anchors.centerIn: parent; color: Theme.ink; bold: true; decoration: true; visible: false }
                text: refillPrice.text
                Listener { call: "MenuButtonManager.EnergyModalPurcahseEnergyRefill" }
            }
            Label { id: refillFull; name: "Text_RefillFull"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } text: "Your energy is full"; color: Theme.good }
        }
        EnergyModalOffer {
            heading: "One more slot"
            blurb: "Hold a point more, for good."
            States {
                id: slotLooks
                stateList: [
                    State { sName: "waiting"; goState: [slotWait] },
                    State { sName: "showprice"; goState: [slotBuy] },
                    State { sName: "full"; goState: [slotFull] }
                ]
            }
            Spinner { id: slotWait; name: "Slot_Waiting"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } }
            Button {
                id: slotBuy
                name: "Button_BuySlot"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                width: 300
                icon: "two-coins"
                Label { id: slotPrice; name: "Text_SlotPrice"; decoration: true; visible: false }
                text: slotPrice.text
                Listener { call: "MenuButtonManager.EnergyModalPurchaseEnergySlot" }
            }
            Label { id: slotFull; name: "Text_SlotsFull"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 } text: "You hold the most there is"; color: Theme.good }
        }
    }
}
