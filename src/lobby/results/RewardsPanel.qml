import QtQuick
import Tessaran

// What the match has earned, above the experience bar.
Panel {
    Heading { y: 30; width: parent.width; text: "Rewards"; centered: true }

    Label {
        linkedTo: "MatchResults.spectatorRewardsGroup"
        anchors { fill: parent; margins: Theme.margin }
        active: false
        text: "Thanks for watching! Rewards go to the players at the table."
        color: Theme.muted
        centered: true
    }
    SceneObject {
        linkedTo: "MatchResults.normalRewardsGroup"
        anchors { fill: parent; margins: 24; topMargin: 96 }

        ScrollView {
            anchors { fill: parent; rightMargin: -16; bottomMargin: 190 }

            GridGroup { linkedTo: "MatchResults.rewardCellParent"; width: parent.width; spacing: 12 }
        }
        Heading {
            linkedTo: "MatchResults.levelUpTxt"
            anchors { bottom: bar.top; bottomMargin: 62 }
            width: parent.width
            text: "Level up!"
            color: Theme.good
            centered: true
        }
        Row {
            anchors { bottom: bar.top; bottomMargin: 12 }

            Heading { text: "Level"; fontSize: 28; color: Theme.paper }
            Heading { linkedTo: "MatchResults.levelTxt"; fontSize: 28; color: Theme.paper }
        }
        Heading { linkedTo: "MatchResults.nextLevelTxt"; anchors { right: parent.right; bottom: bar.top; bottomMargin: 12 } fontSize: 28; color: Theme.muted }
        ProgressBar {
            id: bar

            linkedTo: "MatchResults.preFillBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 52 }
            height: 26
            color: Qt.darker(Theme.cost, 1.6)

            Picture {
                linkedTo: "MatchResults.xpBar"
                anchors.fill: parent
                solid: true
                radius: bar.radius
                color: Qt.lighter(Theme.cost, 1.3)

                Timer {
                    enabled: false
                    timeLimit: 1.5
                    bReset: true

                    Listener { event: "percentFinished"; call: "MatchResults.ShowXPProgress" }
                    Listener { event: "onTimesUp"; call: "MatchResults._XPAnimationEnd" }
                }
            }
        }
        Label { linkedTo: "MatchResults.expTxt"; anchors { top: bar.bottom; topMargin: 10 } width: parent.width; centered: true }
    }
}
