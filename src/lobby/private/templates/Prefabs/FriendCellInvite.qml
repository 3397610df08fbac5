import QtQuick
import Tessaran

SceneObject {
    name: "FriendCellInvite"
    width: parent ? parent.width : 0
    height: 84

    FriendCellInvite { id: cell; userNameTMP: userName; avatarImage: avatar; states: steps }

    Rectangle { anchors.fill: parent; radius: 12; color: Theme.well }
    Portrait { id: avatar; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 60; round: true }
    Label { id: userName; anchors { fill: parent; leftMargin: 86; rightMargin: 160 } bold: true; valign: Text.AlignVCenter; fit: true; maxLines: 1 }
    SceneObject {
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 140
        height: 56

        States { id: steps; fromChildren: true; initial: "Invite" }
        Button { name: "Invite"; anchors.fill: parent; text: "Invite"; fontSize: 24; Listener { target: cell; method: "Invite" } }
        Label { name: "Invited"; anchors.fill: parent; text: "Invited"; color: Theme.muted; centered: true }
        Label { name: "Joined"; anchors.fill: parent; text: "Joined"; color: Theme.good; centered: true }
    }
}
