import QtQuick
import Tessaran

CardRig {
    id: rig
    name: "CardDrawHero"

    readonly property vector3d heroDeck: placeOf("hqDeckSlot")
    // The far spaces take longer, so that a full deal fans out.
    readonly property real arrival: 0.45 + 0.08 * slot

    variants: [0, 1, 2, 3, 4]
    path: [[0, shifted(heroDeck, 0, 0.1, 0)], [arrival / 2, halfway(heroDeck, hqSpace(slot), 2.5 + 0.2 * slot)], [arrival, hqSpace(slot)]]
    turn: [[0.05, faceDown], [arrival - 0.05, faceUp]]
    timeline: CardCue { rig: rig; time: rig.arrival - 0.05 }
}
