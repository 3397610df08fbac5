import QtQuick
import Tessaran

// How the match stands.
BarWindow {
    name: "GameSummary"
    linkedTo: "Player.gameSummaryMenu"
    active: false
    title: "Match Summary"
    windowHeight: lines.height + 160
    onCloseRequested: active = false

    component Line: SceneObject {
        property alias icon: sign.icon
        property alias caption: caption.text
        readonly property alias label: value

        width: parent.width
        height: 58

        Glyph { id: sign; anchors.verticalCenter: parent.verticalCenter; width: 44 }
        Label { id: caption; x: 64; anchors.verticalCenter: parent.verticalCenter }
        Label { id: value; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: "0"; bold: true; fontSize: Theme.heading }
    }

    GameSummary {
        linkedTo: "Gameboard.gSummary"
        villainDeck: villainDeck.label
        heroDeck: heroDeck.label
        bystanderDeck: bystanderDeck.label
        villainEscape: villainEscape.label
        twistReveal: twistReveal.label
        masterStrike: masterStrike.label
        currentUser: currentUser.label
    }
    ColumnGroup {
        id: lines
        width: parent.width
        spacing: 14

        Line { id: villainDeck; icon: "crowned-skull"; caption: "Cards in the villain deck" }
        Line { id: heroDeck; icon: "round-star"; caption: "Cards in the hero deck" }
        Line { id: villainEscape; icon: "run"; caption: "Villains escaped" }
        Line { id: twistReveal; icon: "scroll-unfurled"; caption: "Scheme Twists drawn" }
        Line { id: masterStrike; icon: "power-lightning"; caption: "Master Strikes drawn" }
        // These two show once there is something to tell.
        Line { id: bystanderDeck; icon: "farmer"; caption: "Villagers left"; active: label.text !== "0" }
        Line { id: currentUser; icon: "three-friends"; caption: "Player"; active: label.text !== "0" }
    }
}
