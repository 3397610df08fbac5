import QtQuick
import Tessaran

// The round buttons at the foot of the side panel.
SceneObject {
    id: bar

    signal summaryRequested
    signal spectatorsRequested

    height: 72

    RowGroup {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Math.min(16, (bar.width - 6 * 72 - 28) / 5)

        // It keeps its place while it is hidden, so that the others stand still.
        SceneObject {
            width: 72
            height: width

            Box { anchors.fill: parent; radius: width / 2; color: "#40000000"; border { width: 2; color: Theme.line } }
            Glyph { anchors.centerIn: parent; width: 40; icon: "power-lightning"; color: Theme.line }
            RoundButton { name: "Button_PowerUps"; linkedTo: "UIGameButtons.powerUpsButton"; active: false; icon: "power-lightning" }
        }
        RoundButton {
            name: "Button_Piles"
            icon: "stack"

            Listener { call: "ViewPiles._GetPileData" }
            Listener { call: "ViewPiles.ToggleViewMenu"; argument: "victory" }
            Listener { call: "UIGameButtons.ButtonSound" }
        }
        RoundButton { name: "Button_Summary"; icon: "scroll-quill"; onActivated: bar.summaryRequested(); Listener { call: "UIGameButtons.ButtonSound" } }
        RoundButton {
            name: "Button_Chat"
            linkedTo: "UIGameButtons.chatButton"
            icon: "chat-bubble"

            Picture { linkedTo: "States_Chat.chatBGImage"; anchors.fill: parent; solid: true; radius: width / 2; opacity: 0.06 }
            NoticeMark { name: "Mark_Unread"; linkedTo: "States_Chat.newMessageNotificationImage"; label.linkedTo: "States_Chat.newMessageCount"; active: false }
        }
        RoundButton { name: "Button_Learn"; linkedTo: "UIGameButtons.learnButton, Gameboard.helpButton"; icon: "open-book" }
        RoundButton {
            name: "Button_Spectators"
            linkedTo: "UIGameButtons.viewSpectatorsButton"
            active: false
            icon: "spyglass"
            onActivated: bar.spectatorsRequested()

            Box { anchors.fill: watchers; radius: width / 2; color: Theme.cost; border { width: 2; color: Theme.paper } }
            Label { id: watchers; linkedTo: "Gameboard.spectatorsCountTextPlayer"; x: 44; y: -6; width: 34; height: width; bold: true; centered: true; fontSize: 18 }
        }
        RoundButton { name: "Button_Settings"; linkedTo: "UIGameButtons.settingsButton"; icon: "cog" }
    }
}
