import QtQuick
import Tessaran

VillagerFlight {
    id: rig
    name: "CardPlaceBystanderHQ"
    variants: [0, 1, 2, 3, 4]
    goal: hqSpace(slot)
    timeline: CardCue { rig: rig; time: rig.landing }
}
