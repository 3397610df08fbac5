import QtQuick
import Tessaran

// Opened from the modal queue, which brings no dimmer of its own.
Page {
    name: "EmailOptIn"

    Dimmer {}
    Dialog {
        title: "Letters from Tessaran"
        width: 900
        height: 500

        Glyph { anchors.horizontalCenter: parent.horizontalCenter; width: 100; icon: "envelope" }
        Label {
            y: 124
            width: parent.width
            centered: true
            text: "Would you like to hear by email of new heroes, raids and events? You can change your mind in the settings at any time."
        }
        Choices {
            decline { text: "No, thanks"; linkedTo: "ButtonManager_Modals.emailOptOutButton" }
            accept { text: "Yes, please"; linkedTo: "ButtonManager_Modals.emailOptInButton" }
        }
    }
}
