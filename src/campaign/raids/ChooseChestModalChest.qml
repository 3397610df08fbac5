import QtQuick
import Tessaran

SceneObject {
    id: chest
    property int index
    name: "Chest_" + index
    width: 320
    height: 420

    States {
        linkedTo: "UpdateUI_Raids.rewardChestStates"
        stateList: [
            State { sName: "closed"; goState: [closed] },
            State { sName: "selected"; goState: [closed, glow] },
            State { sName: "opened"; goState: [opened] },
            State { sName: "openedReward"; goState: [opened, glow] }
        ]
    }
    SceneObject { id: glow; name: "Glow"; anchors.fill: parent; Halo { reach: 18; radius: Theme.radius } }
    Button {
        id: closed
        name: "Button_Chest_" + chest.index
        anchors.fill: parent
        // Framed as the opened rewards are, so that the row keeps its look as the chests open.
        Picture { anchors { fill: parent; margins: 36 } source: "Chests/rare" }
        Listener { call: "UpdateUI_Raids.ChooseRaidReward"; argument: chest.index }
    }
    SceneObject {
        id: opened
        name: "Opened"
        anchors.fill: parent
        Panel { anchors.fill: parent }
        Picture { name: "Image_Reward"; anchors { fill: parent; margins: 36; bottomMargin: 96 } }
        Label { name: "Text_Reward"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18 } height: 64; centered: true; fit: true; maxLines: 2; fontSize: 26 }
    }
}
