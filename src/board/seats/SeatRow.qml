import QtQuick
import Tessaran

// The top edge of the board: the seats, whose turn it is, and the score.
SceneObject {
    // The corner of the score is needed while the server asks a question.
    property alias showsScore: score.active
    readonly property list<SeatButton> seats: [seat0, seat1, seat2, seat3, seat4]

    height: 76

    RowGroup {
        x: 24
        y: 9
        spacing: 18

        SeatButton { id: seat0; seat: 0 }
        SeatButton { id: seat1; seat: 1 }
        SeatButton { id: seat2; seat: 2 }
        SeatButton { id: seat3; seat: 3 }
        SeatButton { id: seat4; seat: 4 }
    }
    // The board moves this into the seat on turn, 50 pixels below its centre.
    SceneObject {
        id: arrow
        name: "TurnArrow"
        linkedTo: "Gameboard.turnArrow"
        anchors.centerIn: parent
        z: -1
        opacity: parent instanceof SeatButton ? 1 : 0

        Item { x: -width / 2; y: -50 - height / 2; width: seat0.width; height: seat0.height; Halo { reach: 12; radius: 30 } }
        Rectangle { x: -9; y: -30; width: 18; height: 18; rotation: 45; color: Theme.goldLight }
    }
    SeatPoints { seats: [seat0, seat1, seat2, seat3, seat4] }

    // Only a player who is alone has the bar of stars, so it takes the room of the other seats.
    SceneObject {
        name: "StarBar"
        linkedTo: "GameState.starVPUI"
        active: false
        anchors { left: parent.left; leftMargin: 290; right: score.left; rightMargin: 30 }
        height: parent.height

        VictoryBar {}
    }
    Button {
        id: score
        name: "Button_Score"
        linkedTo: "UIGameButtons.scoreTrackerButton"
        anchors { right: parent.right; rightMargin: 18 }
        y: 9
        width: 176
        height: 60

        ScoreGauge {}
    }
}
