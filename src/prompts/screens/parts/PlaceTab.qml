import QtQuick
import Tessaran

// Switches to one of the places that a question lets the player pick from.
Button {
    id: tab

    property string place
    property LocationSwitch switcher

    name: "Tab_" + place.toLowerCase()
    width: 210
    text: place
    fontSize: 24
    selected: (switcher.shown || "HAND") === place

    Listener { target: tab.switcher; method: "Open"; argument: tab.place }
}
