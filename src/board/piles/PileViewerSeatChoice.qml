import QtQuick
import Tessaran

Button {
    id: choice
    required property SeatButton seat
    property string shownPlayer

    linkedTo: "ViewPiles.playerCells"
    active: seat.active
    width: 236
    height: 52
    selected: seat.playerName === choice.shownPlayer

    ViewPIlePlayerCell { playerName: playerName }
    Label { id: playerName; anchors { fill: parent; margins: 8 } text: choice.seat.playerName; centered: true; fit: true; maxLines: 1; fontSize: 22 }
    Listener { call: "ViewPiles.GetPileData"; argument: choice.seat.seat }
}
