import QtQuick
import Tessaran

// The four steps of a turn, two to a row, each unfinished, current or done.
Panel {
    component Line: SceneObject {
        id: line

        property alias text: caption.text
        property alias link: machine.linkedTo

        width: 196
        height: 36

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

    name: "TurnCheckList"
    linkedTo: "TurnCheckList.panel"
    width: lines.width + 40
    height: lines.height + 24
    active: false
    blocking: false

    GridGroup {
        id: lines
        anchors.centerIn: parent
        width: 2 * 196 + spacing
        height: 2 * 36 + spacing
        spacing: 8

        Line { text: "Play your cards"; link: "TurnCheckList.playCards" }
        Line { text: "Recruit heroes"; link: "TurnCheckList.recruitHeroes" }
        Line { text: "Fight villains"; link: "TurnCheckList.attackVillains" }
        Line { text: "End your turn"; link: "TurnCheckList.endTurn" }
    }
}
