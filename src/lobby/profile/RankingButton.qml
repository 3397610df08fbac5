import QtQuick
import Tessaran

// Leads to a leaderboard.
Button {
    id: button

    property alias symbol: sign.icon
    property alias title: heading.text
    readonly property alias detail: detail

    width: parent.width
    height: 150

    Glyph { id: sign; x: 26; y: 30; width: 90 }
    Heading { id: heading; x: 140; y: 28; color: Theme.paper; fontSize: 32 }
    Label { id: detail; x: 140; y: 80; color: Theme.gold }
    Glyph { x: button.width - 58; y: 59; width: 32; icon: "play-button"; color: Theme.muted }
}
