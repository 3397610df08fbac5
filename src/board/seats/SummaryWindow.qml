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

        SummaryWindowLine { id: villainDeck; icon: "crowned-skull"; caption: "Cards in the villain deck" }
        SummaryWindowLine { id: heroDeck; icon: "round-star"; caption: "Cards in the hero deck" }
        SummaryWindowLine { id: villainEscape; icon: "run"; caption: "Villains escaped" }
        SummaryWindowLine { id: twistReveal; icon: "scroll-unfurled"; caption: "Scheme Twists drawn" }
        SummaryWindowLine { id: masterStrike; icon: "power-lightning"; caption: "Master Strikes drawn" }
        // These two show once there is something to tell.
        SummaryWindowLine { id: bystanderDeck; icon: "farmer"; caption: "Villagers left"; active: label.text !== "0" }
        SummaryWindowLine { id: currentUser; icon: "three-friends"; caption: "Player"; active: label.text !== "0" }
    }
}
