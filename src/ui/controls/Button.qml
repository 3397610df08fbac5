import QtQuick
import Tessaran

// A button with a text, an icon or both. Give one button a screen `primary: true`.
ButtonBase {
    id: button

    property bool primary: false
    property bool selected: false
    // No plate, for a button that draws itself with its children.
    property bool bare: false
    property string icon
    property int fontSize: 28
    readonly property color ink: primary ? Theme.ink : bare && hovered ? Theme.goldLight : Theme.paper

    implicitWidth: text ? Math.max(220, measure.advanceWidth + glyph.room + 64) : implicitHeight
    implicitHeight: 72
    opacity: interactable ? 1 : 0.45
    scale: pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    ButtonFace { button: button; primary: button.primary; selected: button.selected; visible: !button.bare }
    TextMetrics { id: measure; text: button.text; font { family: Theme.titleFont; pixelSize: button.fontSize; bold: true } }
    Row {
        anchors.centerIn: parent
        spacing: 12

        Glyph {
            id: glyph
            readonly property real room: button.icon ? width + 12 : 0
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(button.height * (button.bare && !button.text ? 0.8 : 0.56), button.text ? 48 : 999)
            icon: button.icon
            color: button.primary ? Theme.ink : button.hovered && button.interactable ? Theme.goldLight : Theme.gold
        }
        Text {
            visible: button.text !== ""
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(measure.advanceWidth + 2, button.width - glyph.room - 24)
            text: button.text
            textFormat: Text.PlainText
            color: button.ink
            font: measure.font
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
