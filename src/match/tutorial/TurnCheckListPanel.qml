import QtQuick
import Tessaran

// What is left to do this turn, for a new player; it goes once the player has been through it twice.
SceneObject {
    component Line: SceneObject {
        id: line

        property alias text: caption.text
        property alias machine: machine

        width: 300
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
        SceneObject { id: waiting; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter; Glyph { anchors.fill: parent; icon: "circle"; color: Theme.muted } }
        SceneObject { id: now; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter; Glyph { anchors.fill: parent; icon: "play-button"; color: Theme.goldLight } }
        SceneObject { id: done; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter; Glyph { anchors.fill: parent; icon: "check-mark"; color: Theme.good } }
        Label {
            id: caption
            anchors { left: parent.left; leftMargin: 42; verticalCenter: parent.verticalCenter }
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

    BoardArea {
        Panel {
            id: panel
            name: "TurnCheckList"
            anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter; verticalCenterOffset: 130 }
            width: 336
            height: lines.height + 36
            active: false
            blocking: false

            ColumnGroup {
                id: lines
                x: 18
                y: 18
                spacing: 4

                Label { text: "This turn"; titled: true; bold: true; color: Theme.gold; fontSize: Theme.small }
                Line { id: play; text: "Play your cards" }
                Line { id: recruit; text: "Recruit heroes" }
                Line { id: fight; text: "Fight villains" }
                Line { id: end; text: "End your turn" }
            }
        }
    }
}
