import QtQuick
import Tessaran

// Asks for one of the player's own cards. The strips and the pile viewer show them under the question.
QuestionPage {
    id: page

    // The places to switch between, where there are several.
    property var places: []
    readonly property alias placeSlot: placeSlot

    function offers(place) { return places.includes(place) }

    stateVariables: [textSlot, cardSlot, titleSlot, placeSlot, doneSlot]
    panel {
        // Between the buttons at the top and the pile viewer, which both keep to the display's upper edge.
        y: (page.y > 0 ? 156 : 92) - page.y
        height: Math.min(378, MatchLayout.piles.y - 12 - page.y - panel.y)
        hint: panel.pickHint
        actions: [
            PlaceTab { place: "HAND"; icon: "poker-hand"; switcher: placeSwitch; active: page.offers(place) },
            PlaceTab { place: "PLAYED"; icon: "card-play"; switcher: placeSwitch; active: page.offers(place) },
            PlaceTab { place: "DISCARD"; icon: "card-discard"; switcher: placeSwitch; active: page.offers(place) }
        ]
    }

    LocationSwitch { id: placeSwitch }
    StateVariable { id: placeSlot; Listener { target: placeSwitch; method: "Open" } }
}
