import QtQuick
import Tessaran

// A place on the raid's leaderboard: rank, name, score and the reward the place earns, in that order of children.
SceneObject {
    id: row

    property bool own: false
    property color ownColor: "#40e2b85c"

    name: "Row_Raid"
    width: parent ? parent.width : 600
    height: 64

    Rectangle { anchors.fill: parent; radius: 12; color: row.own ? row.ownColor : Theme.well; border { width: 1; color: row.own ? Theme.gold : Theme.line } }
    Label { name: "Text_Rank"; x: 16; width: 70; height: parent.height; valign: Text.AlignVCenter; bold: true }
    Label { name: "Text_Name"; x: 96; width: parent.width - 300; height: parent.height; valign: Text.AlignVCenter; maxLines: 1 }
    Label { name: "Text_Score"; x: parent.width - 190; width: 100; height: parent.height; valign: Text.AlignVCenter; color: Theme.muted }
    Picture { name: "Image_Reward"; x: parent.width - 72; y: 4; width: 56; height: 56 }
}
