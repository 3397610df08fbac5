import QtQuick
import Tessaran

// The mastermind and the scheme that a lobby will play against.
Panel {
    readonly property alias mastermind: mastermind
    readonly property alias scheme: scheme

    width: 760
    height: 804

    Heading { y: 26; width: parent.width; text: "The foe"; centered: true }
    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Face { id: mastermind; name: "MMImage"; caption: "Mastermind" }
        Face { id: scheme; name: "SchemeImage"; caption: "Scheme" }
    }

    component Face: Picture {
        property alias caption: caption.text

        width: 346
        height: 490
        source: "CardTextures/Random"

        Label { id: caption; anchors { top: parent.bottom; topMargin: 14 } width: parent.width; color: Theme.muted; centered: true }
    }
}
