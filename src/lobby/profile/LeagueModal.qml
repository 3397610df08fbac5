import QtQuick
import Tessaran

Modal {
    name: "XPLeaderboard"
    title: "League"
    height: 900

    Leaderboard { playerLeaderBoardCell: own; leaderBoardCell: Component { LeagueRow {} } leaderBoardCellParent: rows }

    Label { text: "Experience from every match counts."; color: Theme.muted; fontSize: 24 }
    Row {
        anchors.right: parent.right
        spacing: 10

        Glyph { width: 32; icon: "hourglass" }
        Label { linkedTo: "LeagueCountdown.countdownText"; bold: true; fontSize: 24 }
    }
    ScrollView {
        anchors { fill: parent; topMargin: 54; bottomMargin: 116; rightMargin: -16 }
        emptyText: "Nobody has scored yet. Finish a match to take the lead."

        ColumnGroup { id: rows; width: parent.width; spacing: 8 }
    }
    Label { anchors { bottom: own.top; bottomMargin: 8 } active: own.active; text: "Your place"; color: Theme.muted; fontSize: 22 }
    LeagueRow { id: own; active: false; own: true; anchors.bottom: parent.bottom }
}
