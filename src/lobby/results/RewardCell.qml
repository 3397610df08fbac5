import QtQuick
import Tessaran

SceneObject {
    id: cell

    name: "RewardCell"
    width: 210
    height: 210

    NumberAnimation on scale { from: 0.3; to: 1; duration: 320; easing.type: Easing.OutBack }

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well; border { width: 2; color: Theme.line } }
    Picture { name: "image"; anchors { fill: parent; margins: 22; bottomMargin: 62 } }
    Label { name: "text"; anchors { fill: parent; margins: 8; topMargin: 150 } bold: true; centered: true; fit: true }
    Picture {
        name: "BG"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 140
        height: 30
        active: false
        solid: true
        radius: 8
        color: Theme.gold

        RewardCellReason { name: "CAMPAIGN" }
        RewardCellReason { name: "BONUS" }
        RewardCellReason { name: "TIER" }
    }
}
