import QtQuick
import Tessaran

// A bar of energy slots, one more than the most that a player can hold, so that the next slot to buy shows.
SceneObject {
    id: bar

    readonly property alias bar: energyBar
    /// A manager's field that takes this bar.
    property alias link: energyBar.linkedTo

    width: tube.width
    height: 84

    EnergyBar { id: energyBar }

    SceneObject {
        id: tube

        name: "tube"
        width: row.width
        height: 54

        Row {
            id: row
            spacing: 6
            // The stand-in sells slots up to fifteen.
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
            EnergySlot {}
        }
    }
}
