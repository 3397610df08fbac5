import QtQuick
import Tessaran

Button {
    id: seat
    property QtObject cardCheats

    required property int seatIndex

    width: 64
    height: 50
    fontSize: 20
    text: String(seatIndex + 1)

    Listener { target: cardCheats; method: "SendToPlayer"; argument: seat.seatIndex }
}
