import QtQuick
import Tessaran

// A button with a text, an icon or both. Give one button a screen `primary: true`.
CaptionButtonBase {
    id: button

    implicitWidth: text ? Math.max(220, textWidth + (icon ? iconWidth + 12 : 0) + 64) : implicitHeight
    opacity: interactable ? 1 : 0.45
    easedScale: pressed ? 0.97 : 1

    ButtonFace { button: button; primary: button.primary; selected: button.selected; visible: !button.bare }
    // The caption of a button without an icon; the base gives it its text, font, colour and width.
    Text {
        anchors.centerIn: parent
        textFormat: Text.PlainText
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 18
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
    }
}
