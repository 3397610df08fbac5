import QtQuick
import Tessaran

Button {
    id: answer

    readonly property alias label: caption
    property alias caption: caption.text

    width: 320

    Heading {
        id: caption
        anchors { fill: parent; margins: 10 }
        color: answer.ink
        fontSize: 28
        centered: true
        fit: true
        maxLines: 1
    }
}
