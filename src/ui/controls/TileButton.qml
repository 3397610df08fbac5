import QtQuick
import Tessaran

// A large button with its icon above its text.
ButtonBase {
    id: tile

    property string icon
    property bool selected: false

    implicitWidth: 206
    implicitHeight: 142
    opacity: interactable ? 1 : 0.45
    easedScale: pressed ? 0.97 : 1

    ButtonFace { button: tile; selected: tile.selected }
    Glyph {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 }
        width: Math.min(tile.height - 66, tile.width - 28)
        icon: tile.icon
        color: tile.hovered ? Theme.goldLight : Theme.gold
    }
    Heading {
        decoration: true
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        height: 32
        text: tile.text
        color: Theme.paper
        fontSize: 25
        centered: true
        fit: true
        maxLines: 1
    }
}
