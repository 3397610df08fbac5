import QtQuick
import Tessaran

// What each place on the raid's leaderboard wins.
Modal {
    name: "RaidRewardRules"
    title: "Raid rewards"
    width: 1000
    height: 700

    Column {
        anchors { left: parent.left; right: parent.right; margins: 40 }
        spacing: 22

        Label { width: parent.width; text: "When the raid ends, everyone who fought claims a reward on the play menu." }
        RaidRewardRulesModalPlace { picture: "Chests/rare"; text: "Places 1 to 11: a choice of three rare chests" }
        RaidRewardRulesModalPlace { picture: "Chests/uncommon"; text: "Places 12 to 26: a choice of three uncommon chests" }
        RaidRewardRulesModalPlace { picture: "Chests/common"; text: "Places 27 to 51: a choice of three common chests" }
        RaidRewardRulesModalPlace { picture: "Rewards/silver"; text: "Every other fighter who scored 10 or more: silver" }
    }
}
