import QtQuick
import Tessaran

// The left side of the main menu: the quests or the global chat while one is open, and otherwise the news.
SceneObject {
    readonly property alias machine: machine

    component Sheet: Panel {
        property alias title: heading.text
        readonly property alias close: close
        // Anchor the tab's content to this.
        readonly property alias area: area

        anchors.fill: parent

        Heading { id: heading; x: 28; anchors.verticalCenter: close.verticalCenter }
        Button { id: close; name: "Button_CloseTab"; anchors { right: parent.right; top: parent.top; margins: 16 } width: 56; height: 56; icon: "cross-mark" }
        Item { id: area; anchors { fill: parent; margins: Theme.gap; topMargin: 88 } }
    }

    name: "TabWindow"
    width: 620

    States { id: machine; fromChildren: true; initial: "Off" }

    Page {
        name: "Off"

        ButtonManager_News {}
    }
    Sheet {
        id: quests
        name: "Quests"
        title: "Quests"
        close.linkedTo: "ButtonManager_MainMenu.closeTabWindowButtonQuests"
    }
    Sheet {
        id: chat
        name: "Chat"
        title: "Global chat"
        close.linkedTo: "ButtonManager_MainMenu.closeTabWindowButtonChat"
    }
}
