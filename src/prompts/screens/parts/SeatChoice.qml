import QtQuick
import Tessaran

// One player to pick. Name it after the seat.
AnswerButton {
    linkedTo: "ChoosePlayerName.playerNames"
    width: 280

    Label { anchors { fill: parent; margins: 12 } bold: true; centered: true; fit: true; maxLines: 1 }
}
