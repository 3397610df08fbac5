import QtQuick
import Tessaran

// The raid's reward: one of three closed chests, whose neighbours then show what they held; or silver.
Modal {
    name: "ChooseChest"
    title: "Your raid reward"
    width: 1300
    height: 760

    // The chests open one after another while the modal shows.
    StateSequence { linkedTo: "UpdateUI_Raids.sequence" }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 60
        Label { name: "Text_Score"; linkedTo: "UpdateUI_Raids.scoreText"; fontSize: 26; bold: true }
        Label { name: "Text_Position"; linkedTo: "UpdateUI_Raids.positionText"; fontSize: 26; bold: true }
    }
    SceneObject {
        name: "States"
        anchors { fill: parent; topMargin: 60 }

        States { linkedTo: "UpdateUI_Raids.chooseChestStates"; fromChildren: true }

        SceneObject {
            name: "chests"
            anchors.fill: parent

            Label { anchors { left: parent.left; right: parent.right } centered: true; color: Theme.muted; text: "Choose one. The others will show what you passed by." }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 80 }
                spacing: 60
                ChooseChestModalChest { index: 0 }
                ChooseChestModalChest { index: 1 }
                ChooseChestModalChest { index: 2 }
            }
        }
        SceneObject {
            name: "silver"
            anchors.fill: parent

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 220; height: 220; source: "Rewards/silver" }
            Label { name: "Text_SilverAmount"; linkedTo: "UpdateUI_Raids.silverAmountTexts"; anchors.horizontalCenter: parent.horizontalCenter; y: 290; titled: true; fontSize: 48 }
            Button { name: "Button_TakeSilver"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } width: 320; text: "Take it"; primary: true; Listener { call: "UpdateUI_Raids.ChooseRaidReward"; argument: 2 } }
        }
        SceneObject {
            name: "silverClaimed"
            anchors.fill: parent

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 220; height: 220; source: "Rewards/silver" }
            Label { name: "Text_SilverAmount"; linkedTo: "UpdateUI_Raids.silverAmountTexts"; anchors.horizontalCenter: parent.horizontalCenter; y: 290; titled: true; fontSize: 48 }
            Label { anchors { left: parent.left; right: parent.right } y: 380; centered: true; color: Theme.good; text: "Claimed. Well fought." }
        }
    }
}
