import QtQuick
import Tessaran

// Beginning the levels again for a frame of the next prestige.
Modal {
    name: "Prestige"
    title: "Prestige"
    width: 1100
    height: 640

    UpdateUI_Prestige {
        prestigeUpFrame: now.image
        nextLevelFrames: [nextLevel.image]
        nextPrestigeFrames: [nextPrestige.image]
        upgradeStates: looks
        nextFrameText: nextAt
    }
    PrestigeManager {}

    SceneObject {
        anchors.fill: parent

        States {
            id: looks
            stateList: [
                State { sName: "showBoth"; goState: [both] },
                State { sName: "showUpgraded"; goState: [upgraded] }
            ]
        }
        SceneObject {
            id: both
            name: "ShowBoth"
            anchors.fill: parent

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                spacing: 60
                PrestigeModalFrame { id: now; name: "Image_CurrentFrame"; caption: "Now" }
                PrestigeModalFrame { id: nextLevel; name: "Image_NextLevelFrame"; caption: "Next, level " + nextAt.text.slice(1) }
                PrestigeModalFrame { id: nextPrestige; name: "Image_NextPrestigeFrame"; caption: "Next prestige" }
            }
            Label { id: nextAt; name: "Text_NextFrame"; decoration: true; visible: false }
            Label { anchors { left: parent.left; right: parent.right } y: 300; centered: true; color: Theme.muted; text: "Prestige starts your levels again from 1, and every frame you earn on the way is of the next set." }
            Button { name: "Button_PrestigeUp"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } width: 360; text: "Prestige"; icon: "upgrade"; primary: true; Listener { call: "PrestigeManager.PrestigeUp" } }
        }
        SceneObject {
            id: upgraded
            name: "ShowUpgraded"
            anchors.fill: parent

            Glyph { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 } width: 200; icon: "imperial-crown"; color: Theme.gold }
            Heading { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 280 } text: "A new prestige!"; fontSize: 44 }
            Label { anchors { left: parent.left; right: parent.right } y: 350; centered: true; color: Theme.muted; text: "Your frames begin again, in the colours of your new prestige." }
        }
    }
}
