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

        FoePanelFace { id: mastermind; name: "MMImage"; caption: "Mastermind" }
        FoePanelFace { id: scheme; name: "SchemeImage"; caption: "Scheme" }
    }
}
