import QtQuick
import Tessaran

// The frames that a tutorial's step lights on the table. Each frame is a state named after it: a row ("city", "hq",
// "hand"), one space of a row ("city_2"), a single card's place or a pile.
SceneObject {
    id: highlights

    // The table's camera, whose anchors the frames follow.
    required property var table

    name: "TutorialHighlights"

    States { linkedTo: "GameTutorial.hilightStates"; fromChildren: true }

    TutorialHighlightsFrame { name: "city"; at: highlights.table.spot(highlights.table.slotX(2), highlights.table.cityZ); width: 1470; height: 372 }
    TutorialHighlightsFrame { name: "hq"; at: highlights.table.spot(highlights.table.slotX(2), highlights.table.hqZ); width: 1470; height: 372 }
    TutorialHighlightsCitySpace { highlightLayer: highlights; slot: 0 }
    TutorialHighlightsCitySpace { highlightLayer: highlights; slot: 1 }
    TutorialHighlightsCitySpace { highlightLayer: highlights; slot: 2 }
    TutorialHighlightsCitySpace { highlightLayer: highlights; slot: 3 }
    TutorialHighlightsCitySpace { highlightLayer: highlights; slot: 4 }
    TutorialHighlightsHQSpace { highlightLayer: highlights; slot: 0 }
    TutorialHighlightsHQSpace { highlightLayer: highlights; slot: 1 }
    TutorialHighlightsHQSpace { highlightLayer: highlights; slot: 2 }
    TutorialHighlightsHQSpace { highlightLayer: highlights; slot: 3 }
    TutorialHighlightsHQSpace { highlightLayer: highlights; slot: 4 }
    TutorialHighlightsFrame { name: "mastermind"; at: highlights.table.spot(highlights.table.leftX, 5.82); width: 190; height: 262 }
    TutorialHighlightsFrame { name: "scheme"; at: highlights.table.spot(highlights.table.leftX, 3.2); width: 190; height: 262 }
    TutorialHighlightsFrame { name: "officer"; at: highlights.table.spot(highlights.table.leftX, 0.56); width: 190; height: 262 }
    TutorialHighlightsFrame { name: "villainDeck"; at: highlights.table.spot(highlights.table.rightX, highlights.table.cityZ); width: 236; height: 334 }
    TutorialHighlightsFrame { name: "heroDeck"; at: highlights.table.spot(highlights.table.rightX, highlights.table.hqZ); width: 236; height: 334 }
    TutorialHighlightsFrame { name: "hand"; at: highlights.table.spot(0, -4.35); width: 1060; height: 400 }
    TutorialHighlightsFrame { name: "played"; at: highlights.table.spot(-5.2, -2.4); width: 500; height: 330 }
    // The piles are drawn smaller than a card, with their names below them.
    TutorialHighlightsFrame { name: "deck"; at: highlights.table.spot(highlights.table.leftX, -3.45); width: 180; height: 250 }
    TutorialHighlightsFrame { name: "discard"; at: highlights.table.spot(highlights.table.rightX, -2.85); width: 180; height: 250 }
}
