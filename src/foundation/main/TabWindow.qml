import QtQuick
import Tessaran

// The left side of the main menu: the quests or the global chat while one is open, and otherwise the news.
SceneObject {
    readonly property alias machine: machine

    name: "TabWindow"
    width: 620

    States { id: machine; fromChildren: true; initial: "Off" }

    Page {
        name: "Off"

        NewsPanel { anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -22 } }
    }
    TabSheet {
        id: quests
        name: "Quests"
        title: "Quests"
        close.linkedTo: "ButtonManager_MainMenu.closeTabWindowButtonQuests"

        QuestsPage { anchors.fill: quests.area }
    }
    TabSheet {
        id: chat
        name: "Chat"
        title: "Global chat"
        close.linkedTo: "ButtonManager_MainMenu.closeTabWindowButtonChat"

        ChatView { anchors.fill: chat.area; global: true }
    }
}
