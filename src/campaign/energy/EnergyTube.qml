import QtQuick
import Tessaran

// A bar of energy slots, one more than the most that a player can hold, so that the next slot to buy shows. The bar
// makes them as the player's energy asks for them.
SceneObject {
    id: bar

    readonly property alias bar: energyBar
    /// A manager's field that takes this bar.
    property alias link: energyBar.linkedTo

    width: tube.width
    height: 84

    EnergyBar {
        id: energyBar
        slot: Component { EnergySlot {} }
    }

    SceneObject {
        id: tube

        name: "tube"
        holder: row
        width: row.width
        height: 54

        Row {
            id: row
            spacing: 6
        }
    }
}
