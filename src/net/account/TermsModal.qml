import QtQuick
import Tessaran

// Opened from the modal queue, which brings no dimmer of its own.
Page {
    name: "Terms&Conditions"

    Dimmer {}
    Dialog {
        title: "Terms & Conditions"
        width: 960
        height: 580

        Glyph { anchors.horizontalCenter: parent.horizontalCenter; width: 100; icon: "scroll-unfurled" }
        Label {
            y: 124
            width: parent.width
            centered: true
            text: "Please read our terms of service and privacy policy, and accept them to go on playing. If you decline, you will be logged out."
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 240
            spacing: Theme.gap

            TextLink { text: "Terms of Service"; Listener { call: "ButtonManager_Login.OpenUrlTermsOfService" } }
            TextLink { text: "Privacy Policy"; Listener { call: "ButtonManager_Login.OpenUrlPrivacyPolicy" } }
        }
        Choices {
            decline { text: "Decline"; linkedTo: "ButtonManager_Modals.declineTermsButton" }
            accept { text: "Accept"; linkedTo: "ButtonManager_Modals.acceptTermsButton" }
        }
    }
}
