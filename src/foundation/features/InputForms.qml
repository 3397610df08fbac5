import QtQuick
import Tessaran

// The forms that introductions ask the player to fill in, each named after its introduction.
Page {
    name: "InputForms"

    FeatureInfo {
        linkedTo: "FeatureInfoManager.registrationFeatures"
        featureName: "securityOptin"
        displayType: FeatureInfo.InputForm
        playerPrefLogic: MainMenu_SecurityOptin {}
    }

    SceneObject {
        anchors.fill: parent

        States { fromChildren: true; linkedTo: "FeatureInfoManager.inputFormStates" }
        SecurityForm {}
        AddEmailModal {}
    }
    Button {
        id: dontShow
        linkedTo: "ButtonManager_Modals.dontShowAgainButton"
        // Inside either form (both are as tall), in the room between its last field and its buttons.
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: 140 }
        width: 350

        TickBox {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            lit: dontShow.hovered

            Icon { anchors.centerIn: parent; active: false; width: 30; icon: "check-mark"; linkedTo: "FeatureInfoManager.dontShowAgainCheck" }
        }
        Label { x: 76; anchors.verticalCenter: parent.verticalCenter; text: "Don't ask me again" }
    }
}
