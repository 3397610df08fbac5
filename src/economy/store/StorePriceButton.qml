import QtQuick
import Tessaran

// Buys for one currency: its sign, and beside it the price once the server has sent it. The pair stays centred.
Button {
    id: priceButton
    property string costName
    property string currency
    property string currencyIcon
    readonly property real pairWidth: sign.width + (cost.visible ? 14 + cost.implicitWidth : 0)

    width: 300
    height: 88
    primary: currency === "gold"

    States { fromChildren: true }
    Glyph {
        id: sign
        x: (priceButton.width - priceButton.pairWidth) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        icon: priceButton.currencyIcon
        color: priceButton.primary ? Theme.ink : "#c9d1e0"
    }
    SceneObject {
        name: "showCost"
        anchors { left: sign.right; leftMargin: 14; verticalCenter: parent.verticalCenter }
        width: cost.implicitWidth
        height: cost.implicitHeight

        Label { id: cost; name: priceButton.costName; bold: true; fontSize: 34; color: priceButton.primary ? Theme.ink : Theme.paper }
    }
}
