import QtQuick
import Tessaran

// One quest: what to do, how far it has gone, what it gives, and the claim button once it is done.
SceneObject {
    id: cell

    name: "Cell_Quest"
    width: parent ? parent.width : 560
    height: 150

    Panel { anchors.fill: parent }
    Label { name: "description"; x: 20; y: 14; width: parent.width - 170; fontSize: 22; maxLines: 2 }
    Rectangle { x: 20; y: 86; width: parent.width - 170; height: 22; radius: 11; color: Theme.well; border { width: 1; color: Theme.line } }
    Picture { name: "var_XP_Bar"; x: 22; y: 88; width: parent.width - 174; height: 18; radius: 9; color: Theme.gold; solid: true }
    Label { name: "progressText"; x: 20; y: 112; fontSize: 18; color: Theme.muted }
    Picture { name: "reward"; x: parent.width - 136; y: 12; width: 64; height: 64 }
    Label { name: "rewardAmountText"; x: parent.width - 66; y: 30; fontSize: 22; bold: true }
    SceneObject {
        name: "states"
        x: parent.width - 140
        y: 86
        width: 124
        height: 52

        States {
            stateList: [
                State { sName: "completed"; goState: [claim] },
                State { sName: "claimed"; goState: [claimed] },
                State { sName: "inProgress" }
            ]
        }
        Button { id: claim; name: "claimButton"; anchors.fill: parent; text: "Claim"; fontSize: 22; primary: true }
        Label { id: claimed; name: "Text_Claimed"; anchors.centerIn: parent; text: "Claimed"; color: Theme.good; fontSize: 20 }
    }
}
