import QtQuick
import Tessaran

// The player's portrait, name, level and experience.
Button {
    name: "Button_Profile"
    linkedTo: "ButtonManager_MainMenu.profileButton"
    width: 480
    height: 108

    Picture {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: width
        linkedTo: "UpdateUI.avatar"

        Picture { name: "AvatarFrame"; anchors.fill: parent; linkedTo: "UpdateUI.avatarFrames" }
    }
    Label { x: 120; y: 16; width: level.x - x - 12; bold: true; maxLines: 1; fit: true; linkedTo: "UpdateUI.nameTMP" }
    Row {
        id: level
        anchors { right: parent.right; rightMargin: 24 }
        y: 20
        spacing: 8

        Label { text: "Level"; fontSize: 22; color: Theme.muted }
        Label { fontSize: 22; bold: true; color: Theme.gold; linkedTo: "UpdateUI.levelText" }
    }
    ProgressBar { x: 122; y: 68; width: parent.width - x - 26; color: Theme.ranged; linkedTo: "UpdateUI.xpBar" }
}
