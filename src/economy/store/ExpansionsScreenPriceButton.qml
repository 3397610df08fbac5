import QtQuick
import Tessaran

// A price beside its currency, side by side whatever the number's width.
Button {
    id: priceButton
    property string currencyIcon
    property color iconColor
    property string costName

    width: 148
    height: 80

    Row {
        anchors.centerIn: parent
        spacing: 8
        Glyph { anchors.verticalCenter: parent.verticalCenter; width: 34; icon: priceButton.currencyIcon; color: priceButton.iconColor }
        Label { anchors.verticalCenter: parent.verticalCenter; name: priceButton.costName; bold: true }
    }
}
