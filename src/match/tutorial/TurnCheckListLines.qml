import QtQuick
import Tessaran

// The four steps of a turn, two to a row, each unfinished, current or done.
Panel {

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

        TurnCheckListLinesLine { text: "Play your cards"; link: "TurnCheckList.playCards" }
        TurnCheckListLinesLine { text: "Recruit heroes"; link: "TurnCheckList.recruitHeroes" }
        TurnCheckListLinesLine { text: "Fight villains"; link: "TurnCheckList.attackVillains" }
        TurnCheckListLinesLine { text: "End your turn"; link: "TurnCheckList.endTurn" }
    }
}
