import QtQuick
import Tessaran

// The icon of a Button and its caption beside it, made only once the button has an icon.
Row {
    required property CaptionButtonBase button

    anchors.centerIn: parent
    spacing: 12
    visible: button.icon !== ""

    Glyph {
        anchors.verticalCenter: parent.verticalCenter
        width: button.iconWidth
        icon: button.icon
        color: button.primary ? Theme.ink : button.hovered && button.interactable ? Theme.goldLight : Theme.gold
    }
    Text {
        visible: button.text !== ""
        anchors.verticalCenter: parent.verticalCenter
        width: button.captionWidth
        text: button.shownText
        textFormat: Text.PlainText
        color: button.ink
        font: button.font
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
