import QtQuick
import Tessaran

Picture {
    property alias caption: caption.text

    width: 346
    height: 490
    source: "CardTextures/Random"

    Label { id: caption; anchors { top: parent.bottom; topMargin: 14 } width: parent.width; color: Theme.muted; centered: true }
}
