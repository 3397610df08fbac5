import QtQuick
import Tessaran

// One line of a chat under its sender's name. The player's own lines stand to the right.
Rectangle {
    id: bubble

    property bool own: false

    x: own ? parent.width - width : 0
    width: parent.width - 44
    height: message.y + message.height + 10
    radius: 12
    color: own ? Theme.line : Theme.panelTop

    Label {
        id: sender
        name: "nameText"
        x: 16
        y: 8
        width: Math.min(implicitWidth, bubble.width - 70)
        bold: true
        fontSize: Theme.small
        color: bubble.own ? Theme.paper : Theme.gold
        maxLines: 1

        Icon { name: "Mark_Spectator"; active: false; x: sender.width + 10; width: 26; icon: "spyglass"; color: Theme.muted }
    }
    Label { id: message; name: "messageText"; x: 16; y: 36; width: bubble.width - 32; fontSize: 23; clip: true }
}
