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
        Place { picture: "Chests/rare"; text: "Places 1 to 11: a choice of three rare chests" }
        Place { picture: "Chests/uncommon"; text: "Places 12 to 26: a choice of three uncommon chests" }
        Place { picture: "Chests/common"; text: "Places 27 to 51: a choice of three common chests" }
        Place { picture: "Rewards/silver"; text: "Every other fighter who scored 10 or more: silver" }
    }

    component Place: Row {
        property alias picture: image.source
        property alias text: words.text
        spacing: 24
        Picture { id: image; width: 80; height: 80 }
        Label { id: words; anchors.verticalCenter: parent.verticalCenter; width: 760 }
    }
}
