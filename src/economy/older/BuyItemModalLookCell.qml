import QtQuick
import Tessaran

// A default look of the older list, worn once the player agrees.
ButtonBase {
    id: cell

    property int kind
    property int item

    width: 130
    height: 150

    InventoryCell { id: look; category: cell.kind; itemId: cell.item; isDefault: true; states: wearing; defaultImage: plain; equipImage: worn }
    Listener { target: look; method: "EquipCheck" }
    States { id: wearing; stateList: [State { sName: "Equip"; goState: [wornMark] }] }
    Rectangle { anchors.fill: parent; radius: 10; color: cell.hovered ? "#22ffffff" : Theme.well }
    Picture { id: plain; anchors.centerIn: parent; height: 86; width: 86 }
    SceneObject {
        id: wornMark
        anchors.fill: parent
        active: false

        Picture { id: worn; anchors.centerIn: parent; height: 86; width: 86 }
        Glyph { anchors { right: parent.right; top: parent.top; margins: 6 } width: 30; icon: "check-mark"; color: Theme.good }
    }
}
