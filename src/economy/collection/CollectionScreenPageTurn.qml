import QtQuick
import Tessaran

// Turns two pages at a time.
Button {
    id: turn
    property int pages

    width: 100
    Listener { call: "SoundController.PlayInMenu"; argument: "buttonClick" }
    Listener { call: "UpdateUI_Collection.ChangePage"; argument: turn.pages }
}
