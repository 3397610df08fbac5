import QtQuick
import Tessaran

// Both chats as a match shows them, over the side panel.
SceneObject {
    name: "MatchChat"

    Data_Chat {}
    States_Chat { chat: match.chatWindow; globalChat: everyone.chatWindow; chatStates: machine; viewerBGImage: viewerFace }
    States {
        id: machine
        initial: "Off"
        stateList: [
            State { sName: "Off" },
            State { sName: "On"; goState: [sheet, match] },
            State { sName: "On Global"; goState: [sheet, everyone] }
        ]
    }

    Panel {
        id: sheet
        anchors.fill: parent

        Row {
            id: tabs
            x: 14
            y: 14
            spacing: 10

            Button { name: "Tab_MatchChat"; linkedTo: "UIGameButtons.switchToGameChatButton"; width: (viewer.x - 34) / 2; height: 60; text: "Match"; icon: "three-friends"; fontSize: 22; selected: match.active }
            Button { name: "Tab_GlobalChat"; linkedTo: "UIGameButtons.switchToGlobalChatButton"; width: (viewer.x - 34) / 2; height: 60; text: "Global"; icon: "world"; fontSize: 22; selected: everyone.active }
        }
        Button {
            id: viewer
            name: "Button_CloseChat"
            linkedTo: "UIGameButtons.viewerButton"
            x: sheet.width - width - 14
            y: tabs.y
            height: 60
            icon: "cross-mark"

            Picture { id: viewerFace; anchors.fill: parent; solid: true; radius: Theme.radius; opacity: 0.06 }
        }
        // On the sheet, which covers the side panel's page and takes the pointer from it.
        ChatView { id: match; active: false; anchors { fill: parent; margins: 14; topMargin: 90 } }
        ChatView { id: everyone; active: false; anchors.fill: match; global: true }
    }
}
