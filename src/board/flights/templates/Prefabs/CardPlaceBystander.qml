import QtQuick
import Tessaran

VillagerFlight {
    id: rig
    name: "CardPlaceBystander"
    variants: [0, 1, 2, 3, 4, 5, 6, "Mastermind"]
    goal: citySpace(slot)
    timeline: CardCue { rig: rig; time: rig.landing; number: rig.slot }
}
