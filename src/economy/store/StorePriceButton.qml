import QtQuick
import Tessaran

// Buys for one currency; its price shows once the server has sent it.
Button {
    id: priceButton
    property string costName
    property string currency

    width: 300
    height: 88
    primary: currency === "gold"
    text: "  "

    States { fromChildren: true }
    SceneObject { name: "showCost"; anchors.fill: parent; Label { name: priceButton.costName; anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter } bold: true; fontSize: 32; color: priceButton.primary ? Theme.ink : Theme.paper } }
}
