import QtQuick
import Tessaran

// Heroes, masterminds and sets, each for gold or silver.
MenuScreen {
    id: screen

    name: "Expansions"
    displayName: "Expansions"
    description: "Buy a hero, a mastermind or a whole set, and play it everywhere."

    PieceMealManager { expansionCell: cell; expansionParents: [cells] }

    Component {
        id: cell

        SceneObject {
            width: 340
            height: 470

            States { fromChildren: true; initial: "0" }
            Plate { anchors.fill: parent }
            SceneObject {
                anchors.fill: parent
                Picture { name: "Expansion image"; x: 40; y: 24; width: 260; height: 260; radius: 130 }
                Label { name: "Title"; x: 16; y: 296; width: parent.width - 32; height: 50; centered: true; bold: true; fontSize: 28; fit: true; maxLines: 1 }
                Button { name: "ViewContents"; anchors { right: parent.right; top: parent.top; margins: 12 } width: 64; height: 64; icon: "info" }
            }
            SceneObject {
                name: "0"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                height: 100

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12
                    ExpansionsScreenPriceButton { name: "BuyButtonGold"; currencyIcon: "gold-bar"; iconColor: Theme.goldLight; costName: "goldCost" }
                    ExpansionsScreenPriceButton { name: "BuyButtonSilver"; currencyIcon: "two-coins"; iconColor: "#c9d1e0"; costName: "silverCost" }
                }
            }
            SceneObject {
                name: "1"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                height: 100
                Label { anchors.fill: parent; centered: true; valign: Text.AlignVCenter; color: Theme.good; bold: true; text: "Yours" }
            }
        }
    }

    ScrollView {
        anchors.fill: screen.area
        emptyText: "Nothing is on sale right now."

        GridGroup { id: cells; width: parent.width; spacing: 24 }
    }
}
