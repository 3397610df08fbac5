import QtQuick
import Tessaran

// A quiet button that reads as a link.
ButtonBase {
    id: link

    implicitWidth: words.implicitWidth + 16
    implicitHeight: 44

    Text {
        id: words
        anchors.centerIn: parent
        text: link.text
        textFormat: Text.PlainText
        color: link.hovered || link.activeFocus ? Theme.goldLight : Theme.muted
        font { family: Theme.textFont; pixelSize: 22; underline: true }
    }
}
