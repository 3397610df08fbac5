import QtQuick
import Tessaran

// The set that is played on a board of its own.
Modal {
    name: "Buy3D"
    title: "The Curse Of Zembrith"
    width: 1100
    height: 700

    Label { width: parent.width; height: 300; fontSize: 28; text: "A cursed land, its heroes and its villains, played on a board of its own. Unlocks every character of the set for VS Friends, CO-OP and Training." }
    StorePrices { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
