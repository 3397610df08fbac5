import QtQuick
import Tessaran

// What is left to do this turn, for a new player; it goes once the player has been through it twice.
SceneObject {
    component Line: SceneObject {
        id: line

        property alias text: caption.text
        property alias machine: machine

        width: 36 + caption.implicitWidth
        height: 40

        States {
            id: machine
            initial: "unfinished"
            stateList: [
                State { sName: "unfinished"; goState: [waiting] },
                // Opening ignores case, so the end of the turn's "Current" opens it too.
                State { sName: "current"; goState: [now] },
                State { sName: "finished"; goState: [done] }
            ]
        }
        SceneObject { id: waiting; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter; Glyph { anchors.centerIn: parent; width: 14; icon: "plain-circle"; color: Theme.muted } }
        SceneObject { id: now; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter; Glyph { anchors.fill: parent; icon: "play-button"; color: Theme.goldLight } }
        SceneObject { id: done; width: 26; height: 26; anchors.verticalCenter: parent.verticalCenter; Glyph { anchors.fill: parent; icon: "check-mark"; color: Theme.good } }
        Label {
            id: caption
            anchors { left: parent.left; leftMargin: 34; verticalCenter: parent.verticalCenter }
            fontSize: Theme.small
            color: now.active ? Theme.goldLight : done.active ? Theme.muted : Theme.paper
            bold: now.active
        }
    }

    name: "TurnCheckListCanvas"
    anchors.fill: parent

    TurnCheckList {
        panel: panel
        playCards: play.machine
        recruitHeroes: recruit.machine
        attackVillains: fight.machine
        endTurn: end.machine
    }

    // A strip between the Guild Hall and the hand, clear of the played row.
    BoardArea {
        Panel {
            id: panel
            name: "TurnCheckList"
            anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 126; verticalCenter: parent.verticalCenter; verticalCenterOffset: 86 }
            width: lines.width + 40
            height: 52
            active: false
            blocking: false

            RowGroup {
                id: lines
                anchors.centerIn: parent
                spacing: 16

                Line { id: play; text: "Play your cards" }
                Line { id: recruit; text: "Recruit heroes" }
                Line { id: fight; text: "Fight villains" }
                Line { id: end; text: "End your turn" }
            }
        }
    }
}
