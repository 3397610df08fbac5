import QtQuick
import Tessaran

// One slot of a page: the item's picture, dimmed while it is not owned.
ButtonBase {
    width: 220
    height: 220
    scale: pressed ? 0.96 : 1

    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.well }
    Picture { anchors { fill: parent; margins: 10 } linkedTo: "UpdateUI_Collection.ninePerPageImages" }
    linkedTo: "ButtonManager_Collection_Pages.nineSlotsButtons"
}
