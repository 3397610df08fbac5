import QtQuick
import Tessaran

// The frames that a tutorial's step lights on the table. Each frame is a state named after it: a row ("city", "hq",
// "hand"), one space of a row ("city_2"), a single card's place or a pile.
SceneObject {
    id: highlights

    // The table's camera, whose anchors the frames follow.
    required property var table

    component Frame: FeltItem {
        width: 250
        height: 350

        TutorialFrame { anchors.fill: parent; active: true }
    }
    component CitySpace: Frame { required property int slot; name: "city_" + slot; at: highlights.table.spot(highlights.table.slotX(slot), highlights.table.cityZ) }
    component HQSpace: Frame { required property int slot; name: "hq_" + slot; at: highlights.table.spot(highlights.table.slotX(slot), highlights.table.hqZ) }

    name: "TutorialHighlights"

    States { linkedTo: "GameTutorial.hilightStates"; fromChildren: true }

    Frame { name: "city"; at: highlights.table.spot(highlights.table.slotX(2), highlights.table.cityZ); width: 1470; height: 372 }
    Frame { name: "hq"; at: highlights.table.spot(highlights.table.slotX(2), highlights.table.hqZ); width: 1470; height: 372 }
    CitySpace { slot: 0 }
    CitySpace { slot: 1 }
    CitySpace { slot: 2 }
    CitySpace { slot: 3 }
    CitySpace { slot: 4 }
    HQSpace { slot: 0 }
    HQSpace { slot: 1 }
    HQSpace { slot: 2 }
    HQSpace { slot: 3 }
    HQSpace { slot: 4 }
    Frame { name: "mastermind"; at: highlights.table.spot(highlights.table.leftX, 5.82); width: 190; height: 262 }
    Frame { name: "scheme"; at: highlights.table.spot(highlights.table.leftX, 3.2); width: 190; height: 262 }
    Frame { name: "officer"; at: highlights.table.spot(highlights.table.leftX, 0.56); width: 190; height: 262 }
    Frame { name: "villainDeck"; at: highlights.table.spot(highlights.table.rightX, highlights.table.cityZ); width: 236; height: 334 }
    Frame { name: "heroDeck"; at: highlights.table.spot(highlights.table.rightX, highlights.table.hqZ); width: 236; height: 334 }
    Frame { name: "hand"; at: highlights.table.spot(0, -4.35); width: 1060; height: 400 }
    Frame { name: "played"; at: highlights.table.spot(-5.2, -2.4); width: 500; height: 330 }
    Frame { name: "deck"; at: highlights.table.spot(highlights.table.leftX, -3.2); width: 236; height: 334 }
    Frame { name: "discard"; at: highlights.table.spot(highlights.table.rightX, -2.65); width: 236; height: 334 }
}
