import QtQuick
import Tessaran

Button {
    id: trait
    property QtObject cardCheats

    property string method: "GetCardByType"

    width: 184
    height: 50
    fontSize: 18

    Listener { target: cardCheats; method: trait.method; argument: trait.text }
}
